/*
 * Checks the text for played time at each change of unit.
 */
#include <gtest/gtest.h>

#include "game/records/StatisticsScreen.h"

namespace Korvane {
namespace {

TEST(StatisticsScreen, DurationsReadInTheirLargestUnits) {
    // Leftover seconds are dropped, not rounded: 2147483646 s is 596,523 h and 846 s, shown as 14
    // min.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0 s"},       {59, "59 s"},         {60, "1 min"},           {3599, "59 min"},
                 {3600, "1 h 00 min"}, {3600 * 25 + 540, "25 h 09 min"}, {2147483646, "596,523 h 14 min"}};
    for (const auto& c : cases) EXPECT_EQ(StatisticsScreen::DurationText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace Korvane
