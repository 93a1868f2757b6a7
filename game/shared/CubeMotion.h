#pragma once

namespace Korvane {

// How a cube moves and looks by itself: the pop-in of a cube born of a merge, the merge's grow
// and flash, the spin and flight of a shot, the way back to a start position and how often it
// looks whether it is still on the board. Seconds, unless a share of the cube's durationMerge.
struct CubeMotion {
    float popInScale = 1.55f;  // times the cube's own size
    float popInSeconds = 0.2f;
    float scaleBackSeconds = 0.2f;
    float mergeGrowScale = 1.2f;
    // The merge flashes the body part of the way to endMaterial and back, within the first part of
    // the merge: a pair the level keeps waiting (a pause, a card) shows its colour and number, never
    // a blank white block.
    float mergeFlashShare = 0.55f;  // of the way to endMaterial
    float mergeFlashRise = 0.3f;    // of durationMerge
    float mergeFlashFall = 0.45f;   // of durationMerge
    float shotSpin = 60.0f;         // the largest torque about each axis
    // A fired cube is Start for shotStartSeconds whatever its flight, then Shot for twice shotFlight.
    float shotStartSeconds = 0.5f;
    float shotFlight = 0.5f;
    float returnDelaySeconds = 0.1f;
    float returnSeconds = 0.15f;
    float boardWatchSeconds = 2.0f;
};

}  // namespace Korvane
