#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct WorldEntry;

// Friction and bounciness are averaged between the two colliders of a contact.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

// A shape in the physics world. It belongs to the Rigidbody on its own object, if there is one,
// and is static otherwise; it follows its transform's lossy scale. A trigger reports
// OnTriggerEnter/Exit instead of colliding, and ray casts pass through it. Disabling it, or its
// object, takes it out of the world at once, ending its contacts without exit calls.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);
    // Offset of the shape from the transform's origin, in the transform's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

    // The body the collider is part of, while both are in the world.
    Rigidbody* attachedRigidbody() const;

    // Bullet's side of a standalone (static or trigger) collider; defined by the physics world.
    struct Standalone;

    // The shape in the transform's local axes, at the given lossy scale, centred on its origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the shape in the world after a change of size.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    PhysicsMaterial material_;
    Vector3 center_{0.0f};
    bool inWorld_ = false;
    std::uint64_t serial_ = 0;  // order of joining the world: pairs of colliders sort by it
    std::unique_ptr<Standalone> standalone_;
    const WorldEntry* entry_ = nullptr;  // the Bullet object it is part of, while in the world
};

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;

private:
    Vector3 size_{1.0f};
};

// Scales with the largest component of the lossy scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
