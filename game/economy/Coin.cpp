#include "game/economy/Coin.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/economy/BezierSpline.h"
#include "game/economy/BezierWalker.h"
#include "game/economy/Chest.h"
#include "game/economy/Inventory.h"
#include "game/economy/SplineGenerator.h"
#include "game/helpers/HelperFunctions.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {

using GameHelpers::HelperFunctions;

void Coin::Start() { Jump(); }

void Coin::Jump() {
    const RandomJumpSettings::Jump jump = Data::GameSettings->coinJump.Draw(powerFactor);
    rb->AddForce(jump.force);
    rb->AddTorque(jump.torque);
    Controllers::Audio->Play(Pellimor::SoundNames::coin_fall);
    StartRoutine(Moving(delayBeforeMoving));
}

// Once the coin flies its collider is off, so only landings ring.
void Coin::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject->CompareTag("Ground")) return;
    Controllers::Audio->Play(Pellimor::SoundNames::coin_fall);
    onGround_ = true;
}

void Coin::OnCollisionExit(const engine::Collision& collision) {
    if (collision.gameObject->CompareTag("Ground")) onGround_ = false;
}

void Coin::FixedUpdate() {
    // The kinematic test ends this watch once LeavePhysics has run.
    if (rb->isKinematic() || rb->IsSleeping()) return;
    // Both speeds count, since a coin can spin on the spot with almost no linear speed.
    const bool still = glm::length(rb->velocity()) < restSpeed && glm::length(rb->angularVelocity()) < restSpin;
    // Slow for a moment, not just at the turn of a bounce or a rock.
    stillFor_ = onGround_ && still ? stillFor_ + engine::Time::deltaTime() : 0.0f;
    if (stillFor_ < restTime) return;
    // Lying still on the board it is only a transform until its flight: out of the physics
    // world, so cubes pass it by and a board full of coins costs the physics nothing.
    LeavePhysics();
}

bool Coin::InPhysics() const { return rb && !rb->isKinematic(); }

void Coin::LeavePhysics() {
    rb->SetKinematic(true);
    GetComponent<engine::Collider>()->SetEnabled(false);
}

void Coin::Update() {
    if (isRotate) transform().SetLocalRotation(transform().localRotation() * engine::AngleAxis(angle, axis));
}

// A coin still lying on the board when the game pauses waits for it: nothing is earned in a pause.
engine::Routine Coin::Moving(float delay) {
    co_await engine::Wait{delay};
    while (GameStateHolder::Paused()) co_await engine::NextFrame();
    Controllers::Chest->AddItem();
    LeavePhysics();

    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = Data::ChestAnchor->position();
    const int count = engine::Random::Range(1, 3);
    std::array<engine::Vector3, 2> middle{};
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 ground =
            HelperFunctions::GetRandomPointOnPlane(HelperFunctions::ToXZ2D(to), HelperFunctions::ToXZ2D(from));
        middle[static_cast<std::size_t>(i)] = {ground.x, engine::Random::Range(minY, maxY), ground.y};
    }
    spline = SplineGenerator::GetNewSpline(from, to, std::span(middle).first(static_cast<std::size_t>(count)));

    auto& walker = gameObject().AddComponent<BezierWalker>();
    walker.spline = spline;
    walker.travelTime = static_cast<float>(count) / 10.0f * 2.0f + travelTime;
    walker.onPathCompleted = [this] { AddInInventory(); };
    bezierWalkerWith = walker;

    engine::Tweens::Scale(transform(), transform().localScale() / 1.2f, travelTime);
    axis = engine::kUp;
    angle = engine::Random::Range(5.0f, 10.0f);
    isRotate = true;
}

void Coin::AddInInventory() {
    Controllers::Chest->RemoveItem(value);
    Controllers::Audio->Play(Pellimor::SoundNames::coin_collect);
    Data::Inventory->AddCoins(value);
    // The walker goes with the coin's object.
    engine::Scene& scene = gameObject().scene();
    scene.Destroy(spline->gameObject(), 0.2f);
    scene.Destroy(gameObject(), 0.05f);
}

void Coin::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace Korvane
