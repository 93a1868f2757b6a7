/*
 * Passes changes of a collider on to its scene's PhysicsWorld and makes the Bullet shapes that
 * world asks for. Enabling joins the world and disabling leaves it. In between, a setter stores
 * its value and has the object rebuilt, which calls CreateShape again; outside the world the value
 * waits until joining.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/BulletSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kSmallest = 1e-4f;

PhysicsWorld& WorldOf(const Component& component) { return component.gameObject().scene().GetService<PhysicsWorld>(); }

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    // Without this, setting the same value would rebuild the object and wake its body.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = material;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    // `body_` exists only while the body is in the world.
    return inWorld_ && body && body->body_ ? body : nullptr;
}

void Collider::OnEnable() { WorldOf(*this).Join(*this); }
void Collider::OnDisable() { WorldOf(*this).Leave(*this); }

void Collider::ShapeChanged() {
    // The whole object is rebuilt because a body's solid colliders share one compound.
    if (inWorld_) WorldOf(*this).Rebuild(gameObject());
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 lossyScale) const {
    // Mirrored scales count by size, and a flat box keeps a tiny thickness.
    const Vector3 half = glm::max(glm::abs(size_ * lossyScale) * 0.5f, Vector3{kSmallest});
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(bullet::BoxMargin(ToBullet(half)));
    return box;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 lossyScale) const {
    const Vector3 scale = glm::abs(lossyScale);
    // Radius 0.5 at scale (1, -4, 2) gives 2.
    const float radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius, kSmallest));
}

}  // namespace engine
