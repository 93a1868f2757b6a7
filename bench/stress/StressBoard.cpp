// Writes a data folder for the stress run: a saved board of many resting cubes and a record far
// above them, so that the game restores them all and plays on with no record window.
//   bench-stress-board DIR [CUBES]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchBoard.h"
#include "game/save/LevelData.h"
#include "game/save/LevelDataFormat.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-stress-board DIR [CUBES]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 200;
    std::filesystem::create_directories(dir);

    // Layers of 5 x 10 touching stacks; neighbours differ, so nothing merges by itself.
    Korvane::LevelData level;
    level.levelScore = 1 << 20;
    const std::vector<engine::Vector3> places = bench::CubePlaces(count, 0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        const int layer = i / 50;
        Korvane::CubeData cube;
        cube.number = 2 << ((i * 7 + layer) % 11);
        cube.x = places[static_cast<std::size_t>(i)].x;
        cube.y = places[static_cast<std::size_t>(i)].y;
        cube.z = places[static_cast<std::size_t>(i)].z;
        cube.qW = 1.0f;
        level.cubes.push_back(cube);
    }
    const auto bytes = Korvane::EncodeLevelData(level);
    std::ofstream(dir / "levelData.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Settings already chosen: a returning player, whose saved board is trusted.
    const nlohmann::json prefs = {{"RecordBreakingCube", 1 << 20}, {"Tutorial", 1}, {"CountSessions", 1},
                                  {"Music", 1}, {"Sounds", 1}, {"Vibra", 1}};
    std::ofstream(dir / "prefs.json") << prefs.dump(2) << "\n";
    std::printf("wrote %d cubes to %s\n", count, dir.c_str());
    return 0;
}
