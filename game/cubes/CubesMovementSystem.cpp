/*
 * Moves the cube the player is holding. The catch and release events set and clear catchedCube,
 * and while it is set each physics step finds the point under the finger and moves the cube
 * towards it. Carry lifts the cube and eases it along inside a box; Steer drives it by velocity
 * along the board. The session's physics mode is asked on every step, so a switch also takes
 * effect on a cube already in hand.
 */
#include "game/cubes/CubesMovementSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/cubes/Cube3D.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/PhysicsLayers.h"

namespace Korvane {
namespace {

constexpr float kPointerRayLength = 100.0f;
// A single layer bit, so the ray passes through cubes and anything else outside the pointer
// plane's layer.
constexpr int kPointerRayLayerMask = 1 << PhysicsLayers::kPointerPlane;

// The range must have x no greater than y, as std::clamp requires.
float ClampTo(float value, engine::Vector2 range) { return std::clamp(value, range.x, range.y); }

}  // namespace

void CubesMovementSystem::Awake() { Controllers::CubesMovementSystem = this; }

void CubesMovementSystem::Start() {
    Controllers::Events->OnCatch.Add(this, &CubesMovementSystem::CatchItem);
    Controllers::Events->OnRelease.Add(this, &CubesMovementSystem::ReleaseItem);
}

void CubesMovementSystem::OnDisable() {
    // Matches the pairs added in Start; the events were given this object's address and must not
    // call it after it goes.
    Controllers::Events->OnCatch.Remove(this, &CubesMovementSystem::CatchItem);
    Controllers::Events->OnRelease.Remove(this, &CubesMovementSystem::ReleaseItem);
}

void CubesMovementSystem::CatchItem(Cube3D* cube) {
    // A cube may refuse to be caught, and then whatever was held before stays held.
    if (cube->Catch()) catchedCube = cube;
}

void CubesMovementSystem::ReleaseItem(Cube3D* cube) {
    // A release for a cube other than the held one is ignored, so it can't drop the wrong cube.
    if (!catchedCube || catchedCube.get() != cube) return;
    cube->Release(downForce);
    catchedCube.reset();
    mergeHold.Lift();
}

// Only forgets the cube: unlike ReleaseItem it gives no downward push and leaves mergeHold as it
// is.
void CubesMovementSystem::ResetCatch() { catchedCube.reset(); }

void CubesMovementSystem::FixedUpdate() {
    Cube3D* cube = catchedCube.get();
    if (!cube) return;
    const engine::Vector3 point = PointUnderFinger();
    if (Data::Session.AlternativePhysics(*Data::GameSettings)) {
        Steer(*cube, point);
    } else {
        Carry(*cube, point);
    }
}

engine::Vector3 CubesMovementSystem::PointUnderFinger() {
    engine::RaycastHit hit;
    engine::Physics::Raycast(Data::Camera->ScreenPointToRay(engine::Input::pointerPosition()), kPointerRayLength,
                             kPointerRayLayerMask, hit);
    return hit.point;
}

// Hovers above the point under the finger, closing part of the gap every step, inside the
// box the cube may be carried in.
void CubesMovementSystem::Carry(Cube3D& cube, engine::Vector3 point) const {
    const GameSettings& settings = *Data::GameSettings;
    const BoardLayout& board = *Data::BoardLayout;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 target = point + settings.catchedCubePosOffset + engine::Vector3{0.0f, settings.movingPosY, 0.0f};
    const engine::Vector3 current = cube.transform().position();
    // With a speed of 10 and a step of 0.02 this closes a fifth of the gap: 5 units become 4, then
    // 3.2. The cube slows as it gets near.
    const float x = engine::Lerp(current.x, target.x, settings.catchedMoveXZSpeed * step);
    const float y = engine::Lerp(current.y, target.y, Data::Session.CatchedMoveYSpeed(settings) * step);
    const float z = engine::Lerp(current.z, target.z, settings.catchedMoveXZSpeed * step);
    // A range in the settings overrides the board's own. Clamping the eased position, not the
    // target, keeps the cube in the box even when the finger is far outside.
    cube.MovePosition({ClampTo(x, settings.cubePosXOffsetRange.value_or(board.CarryRangeX())),
                       ClampTo(y, settings.cubePosYOffsetRange.value_or(board.CarryRangeY())),
                       ClampTo(z, settings.cubePosZOffsetRange.value_or(board.CarryRangeZ()))});
}

// The alternative way: the cube slides after the finger, pressed onto the board.
void CubesMovementSystem::Steer(Cube3D& cube, engine::Vector3 point) const {
    const float speed = Data::GameSettings->speedMove;
    // Normalized with the height included, so a direction of (0.6, -0.8, 0) at speed 10 moves the
    // cube at only 6 along the board.
    const engine::Vector3 direction = engine::Normalized(point - cube.transform().position());
    // Zeroing y on every step stops vertical speed from building up; the force below supplies the
    // pressing.
    cube.rb->SetVelocity({direction.x * speed, 0.0f, direction.z * speed});
    cube.rb->AddForce({0.0f, -Data::GameSettings->alternativeDownForce, 0.0f}, engine::ForceMode::Force);
}

}  // namespace Korvane
