/*
 * Checks the coin reward for a big cube, which is the cube's number times a factor, divided by ten
 * and truncated. A new record takes the upper bound as its factor; otherwise the factor is drawn
 * at random from the lower bound up to, but not including, the upper one. Fixed cases pin the
 * arithmetic, and a loop of draws pins the range.
 */
#include "game/shared/SessionState.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

struct RewardCase {
    const char* name;
    int numberCube;
    int minReward;
    int maxReward;
    bool isNewRecord;
    int reward;
};

class BigCubeRewardRange : public ::testing::Test {
protected:
    GameSettings tuning;
    SessionState session;
};

// Adds parameters to the plain fixture, which the range test below uses without them.
class BigCubeReward : public BigCubeRewardRange, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(BigCubeReward, IsTheTenthOfTheCubeTimesTheFactorTruncated) {
    const RewardCase& c = GetParam();
    tuning.minRewardForBigCube = c.minReward;
    tuning.maxRewardForBigCube = c.maxReward;
    session.isNewRecord = c.isNewRecord;

    session.SetRewardForBigCube(c.numberCube, tuning);

    EXPECT_EQ(session.RewardForBigCube, c.reward);
    // The call uses up the record flag, so the next reward is drawn again unless the flag is set
    // anew.
    EXPECT_FALSE(session.isNewRecord);
}

// Worked through: 16 * 100 / 10 = 160; 5 * 99 / 10 = 49.5, cut to 49; 20 * 70 / 10 = 140. Bounds
// one apart leave a single factor to draw, which makes the last two cases exact.
INSTANTIATE_TEST_SUITE_P(Cases, BigCubeReward,
                         ::testing::Values(RewardCase{"NewRecordTakesTheUpperBound", 16, 50, 100, true, 160},
                                           RewardCase{"HalvesAreDropped", 5, 99, 100, false, 49},
                                           RewardCase{"OnlyFactorDrawnIsTheLowerBound", 20, 70, 71, false, 140}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BigCubeRewardRange, WithoutARecordTheFactorStaysBelowTheUpperBound) {
    tuning.minRewardForBigCube = 50;
    tuning.maxRewardForBigCube = 53;
    // A fixed seed makes the 200 draws the same on each run.
    engine::Random::InitState(7);
    bool sawLowest = false;
    for (int i = 0; i < 200; ++i) {
        // With cube 10 the reward equals the factor drawn, so 50 to 52 are the only results
        // allowed and 53 would show an inclusive upper bound.
        session.SetRewardForBigCube(10, tuning);
        EXPECT_GE(session.RewardForBigCube, 50);
        EXPECT_LE(session.RewardForBigCube, 52);
        sawLowest = sawLowest || session.RewardForBigCube == 50;
    }
    EXPECT_TRUE(sawLowest);
}

}  // namespace
}  // namespace Korvane
