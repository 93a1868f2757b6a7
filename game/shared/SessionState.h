#pragma once
#include <optional>

namespace Korvane {

class GameSettings;

// What this run changes as it plays: never stored, never read from an asset, started afresh
// with each scene.
struct SessionState {
    // Set by a merge that reaches a new record of at least minCubeForRecord; consumed by
    // SetRewardForBigCube.
    bool isNewRecord = false;
    // The coins the record window offers.
    int RewardForBigCube = 0;
    // The board is on screen: not the mosaic, and no curtain running. Windows of the board open
    // only then.
    bool boardInView = true;
    // The debug buttons' way of carrying a caught cube for this run; unset, the tuned one holds.
    std::optional<bool> alternativePhysics;
    std::optional<float> catchedMoveYSpeed;

    // The coins the record window offers for a cube of `numberCube`, drawn from the tuning's range.
    void SetRewardForBigCube(int numberCube, const GameSettings& tuning);
    bool AlternativePhysics(const GameSettings& tuning) const;
    float CatchedMoveYSpeed(const GameSettings& tuning) const;
};

}  // namespace Korvane
