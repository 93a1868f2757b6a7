#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Korvane {

// The board's measures and the level template's spawn points, from the BoardLayout asset: the
// scene, the level template, the cubes and the carry all take them from there. Every value must be
// in the asset; nothing here is a default.
struct BoardLayout {
    static constexpr std::string_view kResourceType = "BoardLayout";
    // Half the width of the unit cube template.
    static constexpr float kCubeHalfSize = 0.5f;

    // The play area inside the walls: x within halfWidth either side, z from nearZ (the edge
    // nearest the camera) to farZ (where the cubes come in), on a floor whose top, where the
    // pointer plane lies too, is floorTopY.
    float halfWidth = 0.0f, nearZ = 0.0f, farZ = 0.0f, floorTopY = 0.0f;
    float wallHeight = 0.0f, wallThickness = 0.0f;
    // What the camera must show above the floor: a cube resting on the far wall's edge and the gate.
    float viewTopY = 0.0f;
    // Where a cube that flew into a barrier above the walls is put back.
    engine::Vector3 barrierReturnPoint{0.0f};
    // A cube beyond these bounds has fallen off the board or been thrown over a side.
    float watchHalfWidth = 0.0f, watchNearZ = 0.0f, watchFarZ = 0.0f, watchFloorY = 0.0f;

    // The box a caught cube is carried in: a cube's half-width inside the side walls and the far
    // wall, carryNearMargin off the near edge, from the floor to carryCeilingY.
    float carryNearMargin = 0.0f, carryCeilingY = 0.0f;
    engine::Vector2 CarryRangeX() const { return {-(halfWidth - kCubeHalfSize), halfWidth - kCubeHalfSize}; }
    engine::Vector2 CarryRangeY() const { return {floorTopY, carryCeilingY}; }
    engine::Vector2 CarryRangeZ() const { return {nearZ + carryNearMargin, farZ - kCubeHalfSize}; }

    // The level template's spawn points: one at each spawnX across the door in the far wall, at
    // spawnY over the cubes that may rest against it (so nothing can ever get behind the wall),
    // aiming along spawnAim; then their jitter and the range of their fire forces.
    std::vector<float> spawnX;
    float spawnY = 0.0f, spawnZ = 0.0f;
    engine::Vector3 spawnAim{0.0f};
    float spawnDeviationX = 0.0f, spawnDeviationZ = 0.0f, minFireForce = 0.0f, maxFireForce = 0.0f;
    // The level template's scale of a merged cube's random jump.
    float powerFactor = 0.0f;

    // Why the measures cannot make a board to play on, or none.
    std::optional<std::string> Problem() const;
};

// Throws, naming the value, when one is missing or no finite number.
void from_json(const nlohmann::json& json, BoardLayout& layout);

}  // namespace Korvane
