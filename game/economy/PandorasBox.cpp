#include "game/economy/PandorasBox.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/cubes/ObjectTapCatcher.h"
#include "game/economy/Inventory.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameStateHolder.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

using engine::Vector3;

float Spread(float half) { return engine::Random::Range(-half, half); }

// The opening jump ends over the middle of the board, so the confetti and the loot that burst
// from the box there fall inside the walls wherever the box stood.
constexpr float kJumpUp = 700.0f;

// The force that carries a body with `drag` (the air's share of its speed lost per second) by
// `distance` as its speed runs out: one fixed step of it gives the speed drag x distance.
Vector3 CarryingForce(Vector3 distance, float drag) { return distance * (drag / engine::Time::fixedDeltaTime()); }

}  // namespace

void PandorasBox::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    objectTapCatcher = GetComponent<ObjectTapCatcher>();
    if (objectTapCatcher) objectTapCatcher->OnDown.Add(this, &PandorasBox::OnDown_Handler);
}

void PandorasBox::Start() {
    // Starts at nothing, so that Show can grow the box to full size.
    transform().SetLocalScale(Vector3{0.0f});
    if (effect) effect->SetActive(false);
}

void PandorasBox::OnDestroy() {
    if (body) engine::Tweens::Kill(*body);
    engine::Tweens::Kill(transform());
    if (objectTapCatcher) objectTapCatcher->OnDown.Remove(this, &PandorasBox::OnDown_Handler);
}

engine::Routine PandorasBox::Show() {
    co_await engine::Wait{0.2f};
    engine::Tweens::Scale(transform(), 1.0f, 0.8f).SetEase(engine::Ease::InQuad);
    co_await engine::Wait{0.8f};
    state = TypeState::Idle;
}

void PandorasBox::AnimAddItem() {
    if (state == TypeState::Idle && anim) anim->SetTrigger(Constants::AddItemAnimName);
}

void PandorasBox::Activation() {
    Controllers::Audio->Play(Pellimor::SoundNames::special_cube_ready);
    if (effect) effect->SetActive(true);
    if (anim) anim->SetEnabled(false);
    // Relative, so sizeEnd is added to the current scale: a body at 1 swings between 1 and 1.2,
    // one second for the round trip. The loop has no end and runs until Opening or OnDestroy kills
    // it.
    engine::Tweens::Scale(*body, sizeEnd, duration).SetRelative().SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
    if (tapZone) tapZone->SetActive(true);
    state = TypeState::Full;
}

void PandorasBox::OnDown_Handler() {
    // Leaving Full at once means a second tap cannot start another Opening.
    if (state != TypeState::Full) return;
    state = TypeState::Open;
    if (tapZone) tapZone->SetActive(false);
    isShowTutorialWindow = false;
    StartRoutine(Opening());
}

// The jump, the burst and the reset run on; only the two checkpoints wait out a pause.
engine::Routine PandorasBox::Opening() {
    rb->SetKinematic(false);
    // It flies through the cubes around it, which would turn it aside from the middle.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetTrigger(true);
    const float m = rb->mass();
    const Vector3 from = transform().position();
    const BoardLayout& board = *Data::BoardLayout;
    const Vector3 toMiddle{-from.x, 0.0f, (board.nearZ + board.farZ) * 0.5f - from.z};
    const Vector3 across = CarryingForce(toMiddle, rb->drag()) * engine::Random::Range(0.9f, 1.0f);
    rb->AddForce((Vector3{0.0f, kJumpUp, 0.0f} + across) * m);
    const Vector3 spin{Spread(100.0f), Spread(100.0f), Spread(100.0f)};
    rb->AddTorque(12.0f * engine::Normalized(spin), engine::ForceMode::Impulse);
    co_await engine::Wait{0.7f};
    co_await WaitWhilePaused();

    Controllers::Audio->Play(Pellimor::SoundNames::special_cube_activate);
    engine::Tweens::Kill(*body);
    engine::Tweens::Scale(transform(), 1.7f, 0.4f).SetEase(engine::Ease::OutFlash);
    engine::Tweens::Scale(*lootblock, 1.2f, 0.4f).SetEase(engine::Ease::OutFlash);
    engine::Tweens::DelayedCall(0.35f, [self = engine::Ref<PandorasBox>(this)] { if (self) self->Burst(); }, true);
    co_await engine::Wait{0.4f};
    co_await WaitWhilePaused();

    transform().SetLocalScale(Vector3{0.0f});
    co_await engine::Wait{0.05f};
    Inventory& inventory = *Data::Inventory;
    inventory.Statistics.IncreaseCounter(TypesCounters::CounterPandorasBox, 1);
    const int before = inventory.Coins;
    inventory.SpendCoins(Data::GameSettings->pandorasBoxPrice);
    coinsPaid = before - inventory.Coins;
    Controllers::Events->ChestIsEmpty.Invoke();
    Die();
}

engine::Routine PandorasBox::WaitWhilePaused() {
    while (GameStateHolder::GameState() == TypeGameState::Pause) co_await engine::NextFrame{};
}

void PandorasBox::Burst() {
    engine::Scene& scene = gameObject().scene();
    // Placed under Runtime and not under the box, so the effect plays on for its 1.8 seconds after
    // Die.
    engine::GameObject& burst = scene.Instantiate(Data::GameSettings->GetBoxOpenEffectTemplate(), Data::Runtime.get());
    burst.transform().SetPosition(body->position());
    scene.Destroy(burst, 1.8f);
    Controllers::Events->ChestIsOpen.Invoke();
}

void PandorasBox::SetLootInBox() {
    loots.clear();
    const int count = engine::Random::Range(2, 4);
    // Powers of two below the record merge with the board; subtracting from it would not.
    const int record = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(
        Data::Inventory->Statistics.RecordBreakingCube(), 1))));
    for (int i = 0; i < count; ++i) {
        const GameSettings& settings = *Data::GameSettings;
        const int halvings = engine::Random::Range(settings.pandorasBoxLootHalvingsMin, settings.pandorasBoxLootHalvingsMax + 1);
        loots.push_back(std::max(record >> halvings, 2));
    }
}

// Each loot cube starts a step above the one before: cubes born inside each other would be thrown
// off the board as the physics parts them.
void PandorasBox::CreateLoot(const DropCube& dropCube) {
    // With three numbers the drops start at the box's height, one spacing above it and two above
    // it. An empty list drops nothing, so SetLootInBox has to run first.
    engine::Vector3 at = transform().position();
    for (int number : loots) {
        dropCube(number, at);
        at.y += Data::GameSettings->pandorasBoxLootSpacing;
    }
}

// Destroying the object leads to OnDestroy, which stops the remaining tweens on the box and its
// body.
void PandorasBox::Die() { gameObject().scene().Destroy(gameObject()); }

}  // namespace Korvane
