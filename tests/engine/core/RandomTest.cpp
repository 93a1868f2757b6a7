/*
 * Checks the random number streams by drawing many values from fixed seeds, which makes each run
 * repeatable. Integer ranges leave out their upper bound, float ranges stay within both ends, and
 * equal seeds give equal sequences. Both streams are static and share one seeding call, so tests
 * that depend on a sequence call InitState first. The last test shows that visual draws leave the
 * game's stream where it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Enough that chance gaps do not matter: the widest integer range has 100 values, so each is
// expected about 200 times.
constexpr int kDraws = 20000;

struct IntRange {
    int min;
    int max;
};

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, ReachesEveryValueButNeverTheUpperBound) {
    const IntRange r = GetParam();
    Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(Random::Range(r.min, r.max));
    // A std::set is sorted, so its ends are the smallest and largest draws. For {3, 7} these are 3
    // and 6, with 4 distinct values.
    EXPECT_EQ(*seen.begin(), r.min);
    EXPECT_EQ(*seen.rbegin(), r.max - 1);
    EXPECT_EQ(static_cast<int>(seen.size()), r.max - r.min) << "every value in between too";
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRange{0, 2}, IntRange{3, 7}, IntRange{-5, 5}, IntRange{0, 100}));

TEST(RandomRange, AnEmptyIntRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Bounds in the wrong order count as empty too, and give the first argument.
    EXPECT_EQ(Random::Range(4, 1), 4);
}

struct FloatRange {
    float min;
    float max;
};

class RandomFloatRange : public ::testing::TestWithParam<FloatRange> {};

TEST_P(RandomFloatRange, StaysWithinBothEndsAndSpreadsToThem) {
    const FloatRange r = GetParam();
    Random::InitState(12);
    // Each starts at the opposite end, so the draws have to pull them apart.
    float lowest = r.max, highest = r.min;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(r.min, r.max);
        ASSERT_GE(v, r.min);
        ASSERT_LE(v, r.max);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    const float span = r.max - r.min;
    EXPECT_LT(lowest - r.min, span * 0.01f);
    EXPECT_LT(r.max - highest, span * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRange,
                         ::testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-2.5f, 2.5f}, FloatRange{0.1f, 0.3f},
                                           FloatRange{100.0f, 1000.0f}));

TEST(RandomRange, AZeroWidthFloatRangeGivesThatValue) { EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f); }

TEST(RandomValue, LiesInTheUnitInterval) {
    Random::InitState(13);
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// Mixes the three kinds of draw, so the comparison also covers how they follow one another in a
// single stream.
std::vector<float> Draws(std::uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::value());
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-1.0f, 1.0f));
    }
    return draws;
}

TEST(RandomSeed, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

// However many visual draws come between them, the game's draws of a seed stay the same.
TEST(VisualRandom, DrawsNeverMoveTheGamesStream) {
    Random::InitState(5);
    std::vector<float> plain;
    for (int i = 0; i < 50; ++i) plain.push_back(Random::Range(0.0f, 1.0f));

    Random::InitState(5);
    std::vector<float> interleaved;
    for (int i = 0; i < 50; ++i) {
        // Puts between 0 and 6 visual draws ahead of each game draw, so the disturbance is uneven.
        for (int j = 0; j < i % 7; ++j) VisualRandom::Range(0.0f, 1.0f);
        interleaved.push_back(Random::Range(0.0f, 1.0f));
    }
    EXPECT_EQ(interleaved, plain);

    // Seeded with the game: a seed repeats its looks too, and they are not the game's draws.
    Random::InitState(5);
    // The range is this wide so that two unrelated draws hardly ever agree by chance.
    const int first = VisualRandom::Range(0, 1 << 30);
    Random::InitState(5);
    EXPECT_EQ(VisualRandom::Range(0, 1 << 30), first);
    EXPECT_NE(VisualRandom::Range(0, 1 << 30), Random::Range(0, 1 << 30));
}

}  // namespace
}  // namespace engine
