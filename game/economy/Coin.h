#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/economy/ItemBase.h"

namespace Korvane {

class BezierSpline;
class BezierWalker;

// A coin dropped by a merge: it pops up and tumbles onto the board, lies there for a moment,
// then flies along a fresh curve into the chest and adds one to the balance. A landed coin
// that has come to rest leaves the physics world, so lying coins cost the physics nothing.
class Coin : public ItemBase {
public:
    // Template values.
    float delayBeforeMoving = 2.5f;  // seconds on the board before the flight
    float travelTime = 1.5f;         // base flight time, and the time the coin takes to shrink
    float powerFactor = 0.25f;       // scale of the pop-up force and torque
    float minY = 4.0f;               // world heights of the path's middle points
    float maxY = 6.0f;
    // A landed coin this slow (units and radians per second) lies still until its flight.
    float restSpeed = 0.25f;
    float restSpin = 2.0f;
    float restTime = 0.2f;  // seconds it must stay that slow on the ground
    // What it adds to the balance: more than one when the board already holds many tumbling coins.
    int value = 1;

    engine::Ref<BezierSpline> spline;
    engine::Ref<BezierWalker> bezierWalkerWith;
    bool isRotate = false;
    engine::Vector3 axis{0.0f};
    float angle = 0.0f;  // degrees per frame

    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnDestroy() override;
    // Still a body in the physics world: popping up or tumbling, not yet lying still or flying.
    bool InPhysics() const;

protected:
    void Start() override;
    void AddInInventory() override;

private:
    void Jump();
    // Kinematic with its collider off: a plain transform that only the coin itself moves.
    void LeavePhysics();
    engine::Routine Moving(float delay);

    bool onGround_ = false;  // touching the ground now (the top of a bounce is slow too)
    float stillFor_ = 0.0f;
};

}  // namespace Korvane
