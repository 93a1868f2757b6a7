#pragma once

namespace Korvane {

// How a cube moves and looks by itself. Seconds, unless a share of the cube's durationMerge.
struct CubeMotion {
    // A cube born of a merge pops in from popInScale times its size, then scales back.
    float popInScale = 1.55f, popInSeconds = 0.2f, scaleBackSeconds = 0.2f;
    // A merging cube grows to mergeGrowScale and its body flashes mergeFlashShare of the way to
    // endMaterial, rising over the mergeFlashRise share of the merge and falling over the
    // mergeFlashFall share: a pair the level keeps waiting (a pause, a card) shows its colour and
    // number, never a blank white block.
    float mergeGrowScale = 1.2f, mergeFlashShare = 0.55f, mergeFlashRise = 0.3f, mergeFlashFall = 0.45f;
    // A fired cube spins up to shotSpin about each axis; it is Start for shotStartSeconds whatever
    // its flight, then Shot for twice shotFlight.
    float shotSpin = 60.0f, shotStartSeconds = 0.5f, shotFlight = 0.5f;
    // The way back to a start position: a pause, then the move.
    float returnDelaySeconds = 0.1f, returnSeconds = 0.15f;
    float boardWatchSeconds = 2.0f;  // between two looks whether the cube is still on the board
    float playerChainSeconds = 2.0f;  // a cube born of the player's merge is the player's this long
};

}  // namespace Korvane
