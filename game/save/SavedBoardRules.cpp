/*
 * Tests a decoded board against its rules, first the cube count and then each cube's number and
 * pose in index order, and stops at the first breach with a message that describes it.
 */
#include "game/save/SavedBoardRules.h"

#include <algorithm>
#include <cmath>

namespace Korvane {
namespace {

// Far beyond any board: physics would only lose such a cube, or choke on it.
constexpr float kFarAway = 10000.0f;

bool Sound(float value, float limit) { return std::isfinite(value) && std::fabs(value) <= limit; }

}  // namespace

bool IsRestorablePose(const CubeData& cube) {
    const float values[] = {cube.x,  cube.y,  cube.z,  cube.qX, cube.qY, cube.qZ, cube.qW,
                            cube.vx, cube.vy, cube.vz, cube.rx, cube.ry, cube.rz};
    // Each component is tested alone and the limit is inclusive: an x of 10000 passes, 10000.5 or
    // a NaN fails.
    return std::ranges::all_of(values, [](float v) { return Sound(v, kFarAway); });
}

std::optional<std::string> CheckSavedBoard(const LevelData& board, const SavedBoardRules& rules) {
    // A negative maxCubes counts as 0; cast to size_t unclamped, -1 would become the largest size
    // and admit any board.
    if (board.cubes.size() > static_cast<std::size_t>(std::max(rules.maxCubes, 0))) {
        return std::to_string(board.cubes.size()) + " cubes, more than the " + std::to_string(rules.maxCubes) +
               " a board may hold";
    }
    for (std::size_t i = 0; i < board.cubes.size(); ++i) {
        const CubeData& cube = board.cubes[i];
        const std::string what = "cube " + std::to_string(i);
        if (std::ranges::find(rules.numbers, cube.number) == rules.numbers.end()) {
            return what + " has the number " + std::to_string(cube.number) + ", which no cube preset has";
        }
        if (!IsRestorablePose(cube)) {
            return what + " has a position, rotation or velocity that is not a finite number near the board";
        }
    }
    return std::nullopt;
}

}  // namespace Korvane
