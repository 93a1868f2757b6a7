/*
 * Turns two cubes reported as merging into one cube of a new number. The handler boosts the
 * multiplier and starts a routine, which waits out a pause and then, without suspending again,
 * creates the new cube, records the merge and its rewards, and takes the old pair off the board.
 * The score alone follows later, through the callback given to the number spawner.
 */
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

// The score stops at the largest int instead of wrapping.
int SaturatedInt(std::int64_t value) {
    // The smaller value is chosen in 64 bits, before narrowing: 2147483000 plus 1000 gives
    // 2147484000, which becomes 2147483647.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

void Level::OnMergerCubesHandler(Cube3D* cube1, Cube3D* cube2) {
    Controllers::Multiplier->CoinMultiplierBoost();
    // The routine takes references because it may wait through a pause, during which either cube
    // can disappear.
    StartRoutine(MergerCubes(cube1, cube2));
}

engine::Routine Level::MergerCubes(engine::Ref<Cube3D> cube1, engine::Ref<Cube3D> cube2) {
    while (GameStateHolder::Paused()) co_await engine::NextFrame();
    // With one of the pair gone, nothing is created or credited.
    if (!cube1 || !cube2) co_return;

    Statistics& statistics = Data::Inventory->Statistics;
    // Worked out once, ahead of the updates below, because those change the statistics and the
    // session's record flag that it reads.
    const MergeOutcome outcome = MergeOutcome::Of(cube1->number, Controllers::Multiplier->Multiplier(),
                                                  *Data::CubePresets, statistics, *Data::GameSettings,
                                                  Data::Session.isNewRecord);
    const engine::Vector3 p1 = cube1->transform().position();
    const engine::Vector3 p2 = cube2->transform().position();
    Cube3D& merged = AddJumpingCubeByNumber(outcome.newNumber, (p1 + p2) * 0.5f, cube1->transform().rotation());
    if (cube1->mergeByPlayer) merged.StartPlayersChain();
    statistics.IncreaseCounter(TypesCounters::MergesMade, 1);

    // The callback reads the score when it runs, not when the merge happens, so several numbers on
    // show at once add up instead of overwriting each other. It does nothing if the level has gone
    // by then.
    Controllers::NumbersSpawner->Spawn(outcome.value, p1, [level = engine::Ref<Level>(this), value = outcome.value] {
        if (!level) return;
        level->SetScore(SaturatedInt(std::int64_t{level->score()} + value));
        Controllers::Events->OnChangedSliceCounter.Invoke(value);
    });

    if (outcome.isRecord) {
        if (outcome.celebratesRecord) {
            Controllers::Audio->Play(Pellimor::SoundNames::next_number_achived);
            Data::Session.isNewRecord = true;
        }
        statistics.NewRecordBreakingCube(outcome.newNumber);
        AnalyticsController::Instance->ReportCubeCompleted(outcome.newNumber);
        Controllers::Events->OnUpdateRecord.Invoke();
    }
    if (outcome.opensRecordWindow) Controllers::CubeCollapsedWindow->ShowOnBoard(outcome.newNumber);
    // Asked while cube1 is still on the board, before Die is called on it.
    Controllers::Rewards->TryGetReward(cube1.get());

    // Both leave the list before they die, so listeners to ChangedField no longer find the old
    // pair among the cubes in play.
    _board.Remove(cube1.get());
    _board.Remove(cube2.get());
    cube1->Die(true);
    cube2->Die(false);
    Controllers::Events->ChangedField.Invoke();
}

Cube3D& Level::AddJumpingCubeByNumber(int number, engine::Vector3 newPos, engine::Quaternion quaternion) {
    Cube3D& cube = *gameObject().scene().Instantiate(cubeTemplate, newPos, quaternion, &transform());
    cube.transform().SetPosition(newPos);
    cube.SetNumber(number);
    cube.IsBornOfMerging = true;

    const GameSettings& settings = *Data::GameSettings;
    const RandomJumpSettings::Jump jump = settings.mergeJump.Draw(powerFactor);
    // Multiplying by the mass makes the random jump equally strong for light and heavy cubes. A
    // force aimed at a target replaces it and is not scaled this way.
    engine::Vector3 force = jump.force * cube.rb->mass();
    if (settings.useJumpToTarget) {
        // The new cube is not on the board yet, so the search cannot return the cube itself;
        // AddCube has to stay below. With no target in reach the random force stands.
        if (const Cube3D* target = GetNearestCubeByNumber(newPos, number)) force = GetJumpForceToTarget(cube, *target);
    }
    cube.rb->AddForce(force, engine::ForceMode::Force);
    cube.rb->AddTorque(jump.torque, engine::ForceMode::Force);
    AddCube(&cube);

    gameObject().scene().Instantiate(settings.GetMergeEffectTemplate(), &cube.transform());
    if (settings.useAdditionalMergeEffect && Controllers::Multiplier->Multiplier() > 2) {
        CreateAdditionalMergeEffect(newPos);
    }
    if (Data::UserSettings.IsVibra) engine::Haptics::Instance().MediumImpact();
    return cube;
}

// The sideways push grows with the distance while the upward part is constant: a gap of 3 along x
// with a factor of 50 gives 150. A target directly above or below gets no sideways push.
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
    // Blocks another effect for 0.7 + 0.45 = 1.15 seconds: after one shown at 10.0, a merge at
    // 11.0 only plays the sound.
    additionalMergeEffectEnds = engine::Time::time() + kRise + kSink;
    engine::Scene& scene = gameObject().scene();
    engine::GameObject& effect = scene.Instantiate(effectTemplate, &transform());
    engine::Transform& t = effect.transform();
    t.SetPosition(position + engine::Vector3{0.0f, 2.0f, 0.0f});
    engine::Tweens::MoveY(t, 5.5f, kRise);
    engine::Tweens::Scale(t, 1.15f, kRise);
    // The sinking starts when the rise ends. The reference is tested because the effect may have
    // been destroyed in the meantime, for instance along with the level it is a child of.
    engine::Tweens::DelayedCall(kRise, [effectTransform = engine::Ref<engine::Transform>(t)] {
        if (!effectTransform) return;
        engine::Tweens::MoveY(*effectTransform, 2.0f, kSink);
        engine::Tweens::Scale(*effectTransform, 0.0f, kSink);
    });
    // Three seconds outlast the 1.15 of movement, so the object is removed only after it has
    // shrunk to nothing.
    scene.Destroy(effect, kLifeTime);
}

}  // namespace Korvane
