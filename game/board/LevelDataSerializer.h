#pragma once
#include "game/save/LevelData.h"

namespace Korvane {

class Level;

// What of a board goes into the save file.
class LevelDataSerializer {
public:
    // The score and every cube on the board, in board order, whatever it is doing at the moment:
    // quitting must never cost a cube. The file keeps no state, so each comes back as a cube that
    // may be moving but is no longer held, fired or merging.
    static LevelData Serialize(const Level& level);
};

}  // namespace Korvane
