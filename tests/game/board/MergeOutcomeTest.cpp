#include "game/board/MergeOutcome.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/cubes/CubePresets.h"
#include "game/economy/Statistics.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

TEST(MergeOutcomeTest, TheOutcomeFollowsTheRecordAndTheMultiplier) {
    const struct {
        int number;
        int multiplier;
        int record;
        bool newRecordBefore;  // a record was already celebrated this session
        int value;
        bool isRecord;
        bool celebrates;
        bool opensWindow;
        int windowFrom = 10;  // minCubeForRecordWindow
    } cases[] = {
        {8, 3, 8, false, 24, true, true, true},     // beats the record, big enough
        {4, 1, 5, false, 4, true, false, false},    // beats the record, too small to celebrate
        {8, 1, 16, false, 8, false, false, false},  // equals the record
        {8, 0, 16, false, 8, false, false, false},  // a drained multiplier still counts once
        {8, 1, 16, true, 8, false, false, true},    // equal to a record celebrated before
        {8, 1, 32, true, 8, false, false, false},   // three below the record is too far
        {32, 1, 32, false, 32, true, true, false, 128},  // celebrated, but too small for the window
        {64, 1, 64, true, 64, true, true, true, 128},    // the window's first record
        {std::numeric_limits<int>::max() / 2, 3, 64, false, std::numeric_limits<int>::max(), false, false, false},
    };
    CubePresets presets;
    for (const int number : {4, 8, 32, 64}) {
        CubePresets::Preset preset;
        preset.number = number;
        preset.mergeInto = 2 * number;
        presets.presets.push_back(preset);
    }
    GameSettings settings;
    settings.minCubeForRecord = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Statistics statistics;
        statistics.NewRecordBreakingCube(c.record);
        settings.minCubeForRecordWindow = c.windowFrom;

        const MergeOutcome outcome = MergeOutcome::Of(c.number, c.multiplier, presets, statistics, settings, c.newRecordBefore);

        EXPECT_EQ(outcome.value, c.value);
        EXPECT_EQ(outcome.isRecord, c.isRecord);
        EXPECT_EQ(outcome.celebratesRecord, c.celebrates);
        EXPECT_EQ(outcome.opensRecordWindow, c.opensWindow);
    }
}

}  // namespace
}  // namespace Korvane
