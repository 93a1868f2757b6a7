#include "game/ui/BoxMeter.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

// The count towards the price while the box fills; once it glows, what a tap costs: the price,
// however much more the balance holds.
TEST(BoxMeter, ReadsTheCountThenWhatOpeningTakes) {
    struct Case {
        long long coins;
        int price;
        bool full;
        const char* text;
    };
    for (const Case& c : {Case{0, 2000, false, "0 / 2,000"}, Case{1250, 2000, false, "1,250 / 2,000"},
                          Case{2600, 2000, false, "2,000 / 2,000"}, Case{5025, 2000, true, "Tap! Costs 2,000"}}) {
        EXPECT_EQ(BoxMeter::Text(c.coins, c.price, c.full), c.text) << c.coins;
    }
}

}  // namespace
}  // namespace Korvane
