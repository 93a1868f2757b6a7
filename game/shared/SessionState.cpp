/*
 * Works out the record window's coin offer and picks between this run's own carry settings and the
 * tuned ones.
 */
#include "game/shared/SessionState.h"

#include <limits>

#include "engine/core/Random.h"
#include "game/shared/GameSettings.h"

namespace Korvane {

void SessionState::SetRewardForBigCube(int numberCube, const GameSettings& tuning) {
    int factor = engine::Random::Range(tuning.minRewardForBigCube, tuning.maxRewardForBigCube);
    // A record takes the top factor once; clearing the flag returns the next call to the draw.
    // Cube 512 at factor 100 offers 51.2 * 100 = 5120.
    if (isNewRecord) {
        factor = tuning.maxRewardForBigCube;
        isNewRecord = false;
    }
    // The biggest cubes would be offered more coins than an int holds: offer the most it can.
    const float reward = static_cast<float>(numberCube) / 10.0f * static_cast<float>(factor);
    constexpr float kIntLimit = static_cast<float>(std::numeric_limits<int>::max());  // 2^31
    // 2^31 itself no longer fits an int, hence >= before the cast.
    RewardForBigCube = reward >= kIntLimit ? std::numeric_limits<int>::max() : static_cast<int>(reward);
}

bool SessionState::AlternativePhysics(const GameSettings& tuning) const {
    // A stored false still overrides a tuned true.
    return alternativePhysics.value_or(tuning.alternativePhysics);
}

float SessionState::CatchedMoveYSpeed(const GameSettings& tuning) const {
    return catchedMoveYSpeed.value_or(tuning.catchedMoveYSpeed);
}

}  // namespace Korvane
