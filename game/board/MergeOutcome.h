#pragma once

namespace Korvane {

class CubePresets;
class GameSettings;
class Statistics;

// What a merge of two cubes of one number comes to, worked out before anything of it happens:
// the level then applies it in one place.
struct MergeOutcome {
    int newNumber = 0;
    // The merge's credit: the merged number times the multiplier, stopped at the largest int.
    int value = 0;
    // The new number beats the record...
    bool isRecord = false;
    // ...and is big enough for the record to be celebrated.
    bool celebratesRecord = false;
    // The record window opens for the new cube.
    bool opensRecordWindow = false;

    // `recordPending`: an earlier merge made a record whose window has not opened yet.
    static MergeOutcome Of(int number, int multiplier, const CubePresets& presets, const Statistics& statistics,
                           const GameSettings& settings, bool recordPending);
};

}  // namespace Korvane
