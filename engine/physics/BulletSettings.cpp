/*
 * Applies the engine's contact, broadphase, damping and sleep settings to Bullet's worlds and
 * bodies, and derives damping and box margins.
 */
#include "engine/physics/BulletSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::bullet {
namespace {

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

}  // namespace

void ConfigureWorld(btDiscreteDynamicsWorld& world, btDbvtBroadphase& broadphase) {
    // These callbacks are global to Bullet, so they hold for every world in the process.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    world.setGravity(ToBullet(PhysicsWorld::kGravity));
    world.setForceUpdateAllAabbs(false);
    broadphase.m_deferedcollide = true;
}

void ConfigureBody(btRigidBody& body, float drag, float angularDrag) {
    // Replaces the whole flag set, so the default gyroscopic flag goes too.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setDamping(Damping(drag), Damping(angularDrag));
    body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
}

btScalar Damping(float drag) {
    // At a step of 0.02, drag 5 keeps 0.9, giving damping 1 - 0.9^50, about 0.995.
    const float kept = std::clamp(1.0f - drag * kStep, 0.0f, 1.0f);
    return 1.0f - std::pow(kept, 1.0f / kStep);
}

// Half extents of 0.1 give 0.02; from 0.2 up, kMargin caps it.
float BoxMargin(const btVector3& half) { return std::min(kMargin, 0.2f * std::min({half.x(), half.y(), half.z()})); }

}  // namespace engine::bullet
