/*
 * Checks the play statistics: how they count, where they stop and what a reset removes. Each row
 * of the counter table puts a starting value in prefs, loads it, makes one increase and reads a
 * counter back. The rows cover normal steps, both sides of each limit and types that the
 * statistics must ignore. The reset test fills the keys first, so that a deleted key can be told
 * from one that was not there.
 */
#include "game/economy/Statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Prefs.h"

namespace Korvane {
namespace {

// For an ignored type, key names some other counter, which has to keep its starting value.
struct CounterCase {
    const char* name;
    TypesCounters type;
    const char* key;  // where the counter starts from
    int start;
    int value;
    int expected;
};

class StatisticsCounter : public ::testing::TestWithParam<CounterCase> {};

// Picks the getter that belongs to a prefs key. A key that is not one of the first three reads the
// record cube, so a new counter needs its own line here.
int CounterOf(const Statistics& statistics, const char* key) {
    const std::string name = key;
    if (name == "CountSessions") return statistics.CountSessions();
    if (name == "TimeLongestSession") return statistics.TimeLongestSession();
    if (name == "MergesMade") return statistics.MergesMade();
    return statistics.RecordBreakingCube();
}

TEST_P(StatisticsCounter, CountsUpToItsLimitAndIgnoresWhatItDoesNotOwn) {
    const CounterCase& c = GetParam();
    engine::Prefs::OpenInMemory();
    // The starting value goes through prefs, so it has to be stored before Load runs.
    engine::Prefs::SetInt(c.key, c.start);
    Statistics statistics;
    statistics.Load();

    statistics.IncreaseCounter(c.type, c.value);

    EXPECT_EQ(CounterOf(statistics, c.key), c.expected);
}

constexpr int kMax = 2147483647;

// Sessions and merges add one whatever the value and stop at the largest int less one.
// TimeLongestSession is a running total: 100 and 30 give 130. It still adds at 1073741822, giving
// 1073741852, but not from 1073741823, which is half the largest int rounded down. A huge addition
// below that point ends at the largest int instead of wrapping. The row names become test names,
// so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Limits, StatisticsCounter,
    ::testing::Values(CounterCase{"SessionAddsOneWhateverTheValue", TypesCounters::CounterSessions, "CountSessions", 4, 50, 5},
                      CounterCase{"SessionsReachOneBelowTheLargestInt", TypesCounters::CounterSessions, "CountSessions",
                                  kMax - 2, 1, kMax - 1},
                      CounterCase{"SessionsStopThere", TypesCounters::CounterSessions, "CountSessions", kMax - 1, 1, kMax - 1},
                      CounterCase{"MergeAddsOneWhateverTheValue", TypesCounters::MergesMade, "MergesMade", 0, 100, 1},
                      CounterCase{"MergesStopOneBelowTheLargestInt", TypesCounters::MergesMade, "MergesMade", kMax - 1, 1,
                                  kMax - 1},
                      CounterCase{"TimeAddsTheSeconds", TypesCounters::TimeSession, "TimeLongestSession", 100, 30, 130},
                      CounterCase{"TimeStillAddsAtTheLastTotal", TypesCounters::TimeSession, "TimeLongestSession",
                                  1073741822, 30, 1073741852},
                      CounterCase{"TimeStopsAboveIt", TypesCounters::TimeSession, "TimeLongestSession", 1073741823, 30,
                                  1073741823},
                      CounterCase{"AHugeSessionDoesNotWrap", TypesCounters::TimeSession, "TimeLongestSession",
                                  1073741822, kMax, kMax},
                      CounterCase{"PandorasBoxIsIgnored", TypesCounters::CounterPandorasBox, "MergesMade", 3, 1, 3},
                      CounterCase{"CoinsAreIgnored", TypesCounters::Coins, "CountSessions", 3, 1, 3},
                      CounterCase{"FireNumberIsIgnored", TypesCounters::FireNumber, "MergesMade", 3, 1, 3}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Statistics, ResetDeletesItsKeysAndTheUnusedBoxCounter) {
    engine::Prefs::OpenInMemory();
    for (const char* key : {"MergesMade", "TimeLongestSession", "CountSessions", "CountPandorasBox", "RecordBreakingCube",
                            "Coins"}) {
        // Nine differs from the values expected after the reset, 0 and 5, so a counter that was
        // left alone would show.
        engine::Prefs::SetInt(key, 9);
    }
    Statistics statistics;
    statistics.Load();

    statistics.Reset();

    for (const char* key : {"MergesMade", "TimeLongestSession", "CountSessions", "CountPandorasBox", "RecordBreakingCube"}) {
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    }
    // Coins are not among the statistics, so their key has to survive.
    EXPECT_TRUE(engine::Prefs::HasKey("Coins"));
    EXPECT_EQ(statistics.CountSessions(), 0);
    EXPECT_EQ(statistics.MergesMade(), 0);
    EXPECT_EQ(statistics.TimeLongestSession(), 0);
    // The record goes back to 5, not 0, as on a first load.
    EXPECT_EQ(statistics.RecordBreakingCube(), 5);
}

}  // namespace
}  // namespace Korvane
