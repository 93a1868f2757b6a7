#pragma once
// Everything the engine sets differently from Bullet's defaults, in one place: the physics world
// applies it, and the benchmarks' bare Bullet twin applies the same, so that the two differ only
// by the engine's own layer.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"

namespace engine::bullet {

constexpr float kStep = Time::kFixedDeltaTime;
// Below these speeds for Bullet's deactivation time (2 s) a body falls asleep.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;
// Bullet's default collision margin, shrunk for small shapes so it never eats them.
constexpr float kMargin = 0.04f;

// PhysicsWorld::kGravity; materials average, as Unity-style games expect (Bullet multiplies); sleeping bodies keep their
// boxes (whatever moves one outside a step updates it); new pairs are found once a step, tree
// against tree.
void ConfigureWorld(btDiscreteDynamicsWorld& world, btDbvtBroadphase& broadphase);

// A new dynamic body: world gravity set per body, and no gyroscopic term, so torques act as
// written; the engine's drag in Bullet's damping; the sleep thresholds above.
void ConfigureBody(btRigidBody& body, float drag, float angularDrag);

// Drag keeps 1 - drag * step of the velocity per step; Bullet keeps (1 - damping)^step.
btScalar Damping(float drag);

// The margin of a box of these half extents.
float BoxMargin(const btVector3& half);

}  // namespace engine::bullet
