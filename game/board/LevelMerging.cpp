#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/AnalyticsController.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/board/Level.h"
#include "game/board/MergeOutcome.h"
#include "game/board/NumbersSpawner.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/board/RefillScript.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubePresets.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Inventory.h"
#include "game/economy/MultiplierController.h"
#include "game/economy/RewardsController.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {
namespace {

constexpr float kPairCheckPeriod = 2.0f;
// Targets further than this are not jumped at.
constexpr float kJumpReach = 1000.0f;
// The slow adding's stand-in for the designed delay between two _cubes.
constexpr float kDefaultAddDelay = 0.15f;

// The score stops at the largest int instead of wrapping.
int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

bool Paused() { return GameStateHolder::GameState() == TypeGameState::Pause; }

}  // namespace

void Level::OnMergerCubesHandler(Cube3D* cube1, Cube3D* cube2) {
    Controllers::Multiplier->CoinMultiplierBoost();
    StartRoutine(MergerCubes(cube1, cube2));
}

engine::Routine Level::MergerCubes(engine::Ref<Cube3D> cube1, engine::Ref<Cube3D> cube2) {
    while (Paused()) co_await engine::NextFrame();
    if (!cube1 || !cube2) co_return;

    Statistics& statistics = Data::Inventory->Statistics;
    const MergeOutcome outcome = MergeOutcome::Of(cube1->number, Controllers::Multiplier->Multiplier(),
                                                  *Data::CubePresets, statistics, *Data::GameSettings);
    const engine::Vector3 p1 = cube1->transform().position();
    const engine::Vector3 p2 = cube2->transform().position();
    Cube3D& merged = AddJumpingCubeByNumber(outcome.newNumber, (p1 + p2) * 0.5f, cube1->transform().rotation());
    if (cube1->mergeByPlayer) merged.StartPlayersChain();
    statistics.IncreaseCounter(TypesCounters::MergesMade, 1);

    Controllers::NumbersSpawner->Spawn(outcome.value, p1, [level = engine::Ref<Level>(this), value = outcome.value] {
        if (!level) return;
        level->SetScore(SaturatedInt(std::int64_t{level->score()} + value));
        Controllers::Events->OnChangedSliceCounter.Invoke(value);
    });

    if (outcome.isRecord) {
        if (outcome.celebratesRecord) {
            Controllers::Audio->Play(Pellimor::SoundNames::next_number_achived);
            Data::GameSettings->isNewRecord = true;
        }
        statistics.NewRecordBreakingCube(outcome.newNumber);
        AnalyticsController::Instance->ReportCubeCompleted(outcome.newNumber);
        Controllers::Events->OnUpdateRecord.Invoke();
    }
    if (outcome.opensRecordWindow) Controllers::CubeCollapsedWindow->OnShow(outcome.newNumber);
    Controllers::Rewards->TryGetReward(cube1.get());

    RemoveCube(cube1.get());
    RemoveCube(cube2.get());
    cube1->Die(true);
    cube2->Die(false);
    Controllers::Events->ChangedField.Invoke();
}

Cube3D& Level::AddJumpingCubeByNumber(int number, engine::Vector3 newPos, engine::Quaternion quaternion) {
    Cube3D& cube = *gameObject().scene().Instantiate(cubeTemplate, newPos, quaternion, &transform());
    cube.transform().SetPosition(newPos);
    cube.number = number;
    cube.IsBornOfMerging = true;

    const GameSettings& settings = *Data::GameSettings;
    const RandomJumpSettings::Jump jump = settings.mergeJump.Draw(powerFactor);
    engine::Vector3 force = jump.force * cube.rb->mass();
    if (settings.useJumpToTarget) {
        if (const Cube3D* target = GetNearestCubeByNumber(newPos, number)) force = GetJumpForceToTarget(cube, *target);
    }
    cube.rb->AddForce(force, engine::ForceMode::Force);
    cube.rb->AddTorque(jump.torque, engine::ForceMode::Force);
    AddCube(&cube);

    gameObject().scene().Instantiate(settings.GetMergeEffectTemplate(), &cube.transform());
    if (settings.useAdditionalMergeEffect && Controllers::Multiplier->Multiplier() > 2) {
        CreateAdditionalMergeEffect(newPos);
    }
    if (settings.IsVibra) engine::Haptics::Instance().MediumImpact();
    return cube;
}

Cube3D* Level::GetNearestCubeByNumber(engine::Vector3 pos, int number) const {
    Cube3D* nearest = nullptr;
    float nearestDistance = kJumpReach;
    for (const auto& candidate : _cubes) {
        Cube3D* cube = candidate.get();
        if (!cube || cube->state != Cube3D::TypeState::Idle || cube->clearing || cube->number != number) continue;
        const float distance = glm::distance(pos, cube->transform().position());
        if (distance < nearestDistance) {
            nearest = cube;
            nearestDistance = distance;
        }
    }
    return nearest;
}

engine::Vector3 Level::GetJumpForceToTarget(const Cube3D& fromCube, const Cube3D& toCube) const {
    const engine::Vector3 d = toCube.transform().position() - fromCube.transform().position();
    const JumpForceSettings& factors = Data::GameSettings->jumpForceSettings;
    return {d.x * factors.directioX, factors.directioY, d.z * factors.directioZ};
}

// The extra effect of high multipliers rises over the merge, then sinks and shrinks away.
void Level::CreateAdditionalMergeEffect(engine::Vector3 position) {
    constexpr float kRise = 0.7f;
    constexpr float kSink = 0.45f;
    constexpr float kLifeTime = 3.0f;
    Controllers::Audio->Play(Pellimor::SoundNames::emoji);
    const engine::Prefab& effectTemplate = Data::GameSettings->GetAdditionalMergeEffect();
    // One "WOW!" at a time: a merge while the last one still shows is cheered by the sound alone.
    if (engine::Time::time() < additionalMergeEffectEnds) return;
    additionalMergeEffectEnds = engine::Time::time() + kRise + kSink;
    engine::Scene& scene = gameObject().scene();
    engine::GameObject& effect = scene.Instantiate(effectTemplate, &transform());
    engine::Transform& t = effect.transform();
    t.SetPosition(position + engine::Vector3{0.0f, 2.0f, 0.0f});
    engine::Tweens::MoveY(t, 5.5f, kRise);
    engine::Tweens::Scale(t, 1.15f, kRise);
    engine::Tweens::DelayedCall(kRise, [effectTransform = engine::Ref<engine::Transform>(t)] {
        if (!effectTransform) return;
        engine::Tweens::MoveY(*effectTransform, 2.0f, kSink);
        engine::Tweens::Scale(*effectTransform, 0.0f, kSink);
    });
    scene.Destroy(effect, kLifeTime);
}

bool Level::AreTherePairs() const {
    if (static_cast<int>(_cubes.size()) < Data::GameSettings->minCountOfCubesOnField) return false;
    return HasEqualPair();
}

bool Level::HasEqualPair() const {
    for (std::size_t i = 0; i < _cubes.size(); ++i) {
        for (std::size_t j = i + 1; j < _cubes.size(); ++j) {
            if (_cubes[i] && _cubes[j] && _cubes[i]->number == _cubes[j]->number) return true;
        }
    }
    return false;
}

engine::Routine Level::CheckPairs() {
    co_await engine::Wait{kPairCheckPeriod};
    for (;;) {
        while (Paused()) co_await engine::NextFrame();
        if (!_isAddingCubes && RefillDue()) co_await Refill();
        co_await engine::Wait{kPairCheckPeriod};
    }
}

// A scripted board waits for its script and for its last pair to be merged, so the player does
// each step's merging.
bool Level::RefillDue() const {
    const RefillScript* script = _refillScript.get();
    if (script && script->IsScripting()) return script->MayRefill() && !HasEqualPair();
    return !AreTherePairs();
}

// The count is taken once, before the first cube; a pause does not stop a refill that has begun.
engine::Routine Level::Refill() {
    _isAddingCubes = true;
    RefillScript* script = _refillScript.get();
    if (script && script->IsScripting()) script->NextStep();  // past its last step it stops scripting
    if (script && script->IsScripting()) {
        co_await FireCubes(script->GetCountNumbersStep(), [script] { return script->GetNextNumberCube(); });
    } else if (Data::GameSettings->UseCustomQueue) {
        QueueEmissionCubes* queue = Data::QueueEmissionCubes.get();
        co_await FireCubes(queue->GetCountNumbers(), [queue] { return queue->GetNextNumberCube(); });
    } else {
        co_await FireCubes(Data::GameSettings->numberOfCubesToAdd, [] { return 0; });
    }
    _isAddingCubes = false;
}

engine::Routine Level::FireCubes(int count, std::function<int()> nextNumber) {
    // The debug batch runs on another owner, which may outlive this level.
    const engine::Ref<Level> self = this;
    for (int i = 0; i < count; ++i) {
        co_await engine::Wait{Data::GameSettings->delayAddCubes};
        if (!self) co_return;
        AddOneCube(nextNumber());
    }
}

engine::Routine Level::AddCubes() {
    co_await FireCubes(Data::GameSettings->numberOfCubesToAdd, [] { return 0; });
}

void Level::AddCubes(int amount, [[maybe_unused]] bool first) {
    _addCubesSlowlyRoutine = StartRoutine(AddCubesSlowly(amount, kDefaultAddDelay));
}

engine::Routine Level::AddCubesSlowly(int amount, float delay) {
    co_await engine::NextFrame();
    if (delay == kDefaultAddDelay) delay = Data::GameSettings->delayAddCubes;
    if (_isAddingCubes) co_return;
    _isAddingCubes = true;
    for (int i = 0; i < amount; ++i) {
        co_await engine::Wait{delay};
        while (Paused()) co_await engine::NextFrame();
        AddOneCube(0);
    }
    _isAddingCubes = false;
}

}  // namespace Korvane
