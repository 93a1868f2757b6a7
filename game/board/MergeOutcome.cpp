#include "game/board/MergeOutcome.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/cubes/CubePresets.h"
#include "game/economy/Statistics.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

// A record at most this much below the new number still opens the record window.
constexpr int kRecordWindowMargin = 3;

}  // namespace

MergeOutcome MergeOutcome::Of(int number, int multiplier, const CubePresets& presets, const Statistics& statistics,
                              const GameSettings& settings, bool recordPending) {
    MergeOutcome outcome;
    outcome.newNumber = presets.GetMergeIntoByNumber(number);
    // An idle multiplier reads "x1": a merge never counts less, so no "0" ever floats up.
    const std::int64_t value = std::int64_t{number} * std::max(multiplier, 1);
    outcome.value = static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
    const bool bigEnough = outcome.newNumber >= settings.minCubeForRecord;
    outcome.isRecord = statistics.RecordBreakingCube() < outcome.newNumber;
    outcome.celebratesRecord = outcome.isRecord && bigEnough;
    const int record = outcome.isRecord ? outcome.newNumber : statistics.RecordBreakingCube();
    const bool windowWorthy = bigEnough && outcome.newNumber >= settings.minCubeForRecordWindow;
    outcome.opensRecordWindow = windowWorthy && record - kRecordWindowMargin < outcome.newNumber &&
                                (recordPending || outcome.celebratesRecord);
    return outcome;
}

}  // namespace Korvane
