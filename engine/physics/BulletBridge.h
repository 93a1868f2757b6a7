#pragma once
// The Bullet side of bodies and colliders, shared by the physics sources only.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

// What one Bullet collision object stands for; its user pointer points here.
struct WorldEntry {
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;  // the body it is, or the body a trigger rides on; none when static
    bool trigger = false;
    std::vector<Collider*> colliders;  // one per child of the compound shape, in order
    // Asleep through the whole last step and not moved since: Bullet left its pairs as they
    // were, so their touches are those of the step before.
    bool quiet = false;
    // Kept here for Bullet's pair filter and the rays, which ask for them of every pair and proxy: the
    // object's layer, and whether the body is dynamic. A change of either remakes the entry (or, for
    // a body without colliders, describes it again).
    int layer = 0;
    bool dynamic = false;

    void Describe();
    Collider* ColliderAt(int child) const {
        if (colliders.size() == 1) return colliders.front();
        const auto index = static_cast<std::size_t>(child);
        return child >= 0 && index < colliders.size() ? colliders[index] : nullptr;
    }
};

inline const WorldEntry& EntryOf(const btCollisionObject* object) {
    return *static_cast<const WorldEntry*>(object->getUserPointer());
}

// The colliders' shapes at one lossy scale, each placed at its scaled centre.
struct CompoundShape {
    CompoundShape(const std::vector<Collider*>& colliders, Vector3 lossyScale);
    // Remakes the children at a new scale inside the same compound, so the collision object
    // keeps its broadphase proxy and pairs; the object must take root() again.
    void Rescale(const std::vector<Collider*>& colliders, Vector3 lossyScale);
    // Of a body of `mass` spread over the children by volume, about the transform's origin.
    btVector3 LocalInertia(float mass) const;
    // What the collision object holds: a lone centred child stands for itself, as Bullet's
    // direct pairs (box against box) are much cheaper than compound against compound.
    btCollisionShape* root();

    btCompoundShape compound;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    Vector3 scale;
};

struct Rigidbody::Body {
    WorldEntry entry;
    std::unique_ptr<CompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    bool inBullet = false;
    std::uint64_t version = 0;  // of the transform, when the body last matched it
    Pose previous, current;     // after the last two steps, for interpolation
    bool movedThisStep = false;
    bool awake = false;  // active when the step began
    Vector3 stepVelocity{0.0f};  // dynamic: before the step; kinematic: its sweep in the step
};

struct Collider::Standalone {
    WorldEntry entry;
    std::unique_ptr<CompoundShape> shape;
    btCollisionObject object;
    std::uint64_t version = 0;
};

}  // namespace engine
