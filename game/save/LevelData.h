#pragma once

#include <vector>

namespace Korvane {

// One resting cube exactly as the save file keeps it: world pose and rigid-body velocities.
struct CubeData {
    int number = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float qX = 0.0f, qY = 0.0f, qZ = 0.0f, qW = 0.0f;
    float vx = 0.0f, vy = 0.0f, vz = 0.0f;
    float rx = 0.0f, ry = 0.0f, rz = 0.0f;

    bool operator==(const CubeData&) const = default;
};

// The board that survives between runs.
struct LevelData {
    int levelScore = 0;
    std::vector<CubeData> cubes;

    bool operator==(const LevelData&) const = default;
};

}  // namespace Korvane
