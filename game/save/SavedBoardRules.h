#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/save/LevelData.h"

namespace Korvane {

// What a restored board may hold. The loader and `save check` refuse any board that breaks them,
// so a file that decodes is still not trusted until it looks like a board this game could make.
struct SavedBoardRules {
    int maxCubes = 0;
    std::vector<int> numbers;  // the cube numbers that have a preset
};

// Whether a cube's pose and velocities are finite numbers near the board: the loader refuses a
// board with any other, so the saver never writes one.
bool IsRestorablePose(const CubeData& cube);

// Why `board` breaks the rules, in a few words, or none.
std::optional<std::string> CheckSavedBoard(const LevelData& board, const SavedBoardRules& rules);

}  // namespace Korvane
