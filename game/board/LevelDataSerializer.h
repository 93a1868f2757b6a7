#pragma once
#include "game/save/LevelData.h"

namespace Korvane {

class Level;

// What of a board goes into the save file.
class LevelDataSerializer {
public:
    // The score and every resting cube, in board order. Cubes in flight, merging or held are left
    // out: they would not come back in the same state.
    static LevelData Serialize(const Level& level);
};

}  // namespace Korvane
