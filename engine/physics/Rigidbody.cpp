/*
 * Puts a component's settings, velocities and forces onto a Bullet rigid body that the physics
 * world builds and holds ready through body_. Enabling joins the world and disabling leaves it; in
 * between, most setters store a field and have the world rebuild the Bullet side from it.
 * Velocities have two homes: Bullet while Simulated() is true, the component's own fields
 * otherwise, so readers and writers test that first. Pose readers test only body_, because a
 * kinematic body has a Bullet pose too.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet takes a mass of zero to mean a static body, so SetMass keeps the mass above it.
constexpr float kLightest = 1e-7f;

PhysicsWorld& WorldOf(const Component& component) { return component.gameObject().scene().GetService<PhysicsWorld>(); }

// The inverse of Bullet's inverse inertia, in world axes; an axis of infinite inertia stays zero.
btMatrix3x3 WorldInertia(const btRigidBody& rigid) {
    const btVector3 inverse = rigid.getInvInertiaDiagLocal();
    auto invert = [](btScalar v) { return v != 0 ? 1 / v : btScalar(0); };
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    // Scaling the columns of the basis and multiplying by its transpose gives R * D * R^T, which
    // turns the local diagonal to world axes. An inverse of 0.5 enters D as 2.
    return basis.scaled(btVector3(invert(inverse.x()), invert(inverse.y()), invert(inverse.z()))) * basis.transpose();
}

}  // namespace

Rigidbody::Rigidbody() = default;
// The unique_ptr needs the complete Body type to destroy it, and the header only declares that
// type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { WorldOf(*this).Join(*this); }
void Rigidbody::OnDisable() { WorldOf(*this).Leave(*this); }

void Rigidbody::Refresh() {
    if (body_) WorldOf(*this).Rebuild(gameObject());
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kLightest);
    Refresh();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Refresh();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    Refresh();
}

// No Refresh here, so a new cap neither rebuilds the body nor wakes it.
void Rigidbody::SetMaxAngularVelocity(float speed) { maxAngularVelocity_ = std::max(speed, 0.0f); }

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Refresh();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Refresh();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    // Must run before the flag changes: afterwards velocity() would return the old field instead
    // of Bullet's value.
    if (kinematic && body_) {
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    isKinematic_ = kinematic;
    Refresh();
    // The setters reach Bullet only with the flag cleared, and must follow the rebuild so that
    // they write to the new body.
    if (!kinematic && body_) {
        SetVelocity(velocity_);
        SetAngularVelocity(angularVelocity_);
    }
}

Vector3 Rigidbody::velocity() const { return Simulated() ? FromBullet(body_->rigid->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Simulated()) {
        velocity_ = velocity;
        return;
    }
    // The factor works per axis: (3, 4, 0) with factor (1, 0, 1) becomes (3, 0, 0).
    body_->rigid->setLinearVelocity(ToBullet(velocity) * body_->rigid->getLinearFactor());
    body_->rigid->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return Simulated() ? FromBullet(body_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!Simulated()) {
        angularVelocity_ = velocity;
        return;
    }
    body_->rigid->setAngularVelocity(ToBullet(velocity) * body_->rigid->getAngularFactor());
    body_->rigid->activate(true);
}

// Continuous modes go through Bullet's force accumulator, which the step integrates; the
// instant ones change the velocity now.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Simulated()) return;
    btRigidBody& rigid = *body_->rigid;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: rigid.applyCentralForce(f); break;
        // Bullet divides by mass, so multiplying first cancels it: 2 on a mass of 4 is a force of
        // 8, again an acceleration of 2.
        case ForceMode::Acceleration: rigid.applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: rigid.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            // setLinearVelocity does not apply the linear factor, so it is applied to the change
            // here.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + f * rigid.getLinearFactor());
            break;
    }
    rigid.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Simulated()) return;
    btRigidBody& rigid = *body_->rigid;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: rigid.applyTorque(t); break;
        // Angular acceleration times world inertia gives the torque; an axis of infinite inertia
        // gets none.
        case ForceMode::Acceleration: rigid.applyTorque(WorldInertia(rigid) * t); break;
        case ForceMode::Impulse: rigid.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + t * rigid.getAngularFactor());
            break;
    }
    rigid.activate(true);
}

// Only records the target, so a later call replaces one still pending.
void Rigidbody::MovePosition(Vector3 position) { movePosition_ = position; }
void Rigidbody::MoveRotation(Quaternion rotation) { moveRotation_ = glm::normalize(rotation); }

Vector3 Rigidbody::position() const {
    return body_ ? FromBullet(body_->rigid->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBullet(body_->rigid->getWorldTransform().getRotation()) : transform().rotation();
}

Pose Rigidbody::InterpolatedPose(float alpha) const {
    if (!body_) return {transform().position(), transform().rotation()};
    // Clamping prevents extrapolation: an alpha of 1.3 gives the current pose.
    const float t = Clamp01(alpha);
    const Pose& from = body_->previous;
    const Pose& to = body_->current;
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)};
}

bool Rigidbody::IsSleeping() const { return Simulated() && body_->rigid->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    if (Simulated()) body_->rigid->activate(true);
}

void Rigidbody::Sleep() {
    if (!Simulated()) return;
    // Velocities are cleared first, so a later wake does not resume the old motion.
    body_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body_->rigid->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
