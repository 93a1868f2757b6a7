/*
 * Picks the number of the next cube from one of three spawn lists, chosen by the fire count. A
 * caller may offer preferred numbers first; otherwise the draw is random and repeated a few times
 * to avoid the last number. Drawing needs a list with entries, which is the condition Problem
 * checks.
 */
#include "game/cubes/CubeSetConfig.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Korvane {

int CubeSetConfig::GetCube(int fireNumber, int cubeLastNumber) const {
    if (fireNumber <= 19) return GetRandomCube(cubesForSpawn, cubeLastNumber);
    if (fireNumber > 49) return GetRandomCube(cubesForSpawnHard, cubeLastNumber);
    return GetRandomCube(cubesForSpawnMedium, cubeLastNumber);
}

int CubeSetConfig::GetCubeFromNumberList(int fireNumber, const std::vector<int>& numbers) const {
    // The order of the numbers decides, and the easy list is the one consulted whatever the fire
    // count.
    for (int number : numbers) {
        if (HasCubeWithNumber(cubesForSpawn, number)) return number;
    }
    // Zero stands for no last cube, so in a list without zeros the first draw is kept.
    return GetCube(fireNumber, 0);
}

// Up to ten draws to get away from the last number; the tenth is kept whatever it is.
int CubeSetConfig::GetRandomCube(const std::vector<int>& list, int cubeLastNumber) {
    constexpr int kDraws = 10;
    int number = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        number = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        // With two equally likely numbers, a repeat survives all ten draws once in 1024 times; a
        // list of one number always repeats.
        if (number != cubeLastNumber) break;
    }
    return number;
}

bool CubeSetConfig::HasCubeWithNumber(const std::vector<int>& list, int number) {
    return std::ranges::find(list, number) != list.end();
}

void from_json(const nlohmann::json& json, CubeSetConfig& config) {
    config.cubesForSpawn = json.value("cubesForSpawn", config.cubesForSpawn);
    config.cubesForSpawnMedium = json.value("cubesForSpawnMedium", config.cubesForSpawnMedium);
    config.cubesForSpawnHard = json.value("cubesForSpawnHard", config.cubesForSpawnHard);
    config.cubesAll = json.value("cubesAll", config.cubesAll);
}

std::optional<std::string> CubeSetConfig::Problem() const {
    if (cubesForSpawn.empty() || cubesForSpawnMedium.empty() || cubesForSpawnHard.empty()) return "has an empty spawn list";
    return std::nullopt;
}

}  // namespace Korvane
