#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Korvane {

// The numbers new cubes are drawn from, by how many cubes the game has fired so far.
class CubeSetConfig {
public:
    static constexpr std::string_view kResourceType = "CubeSetConfig";

    std::vector<int> cubesForSpawn;        // fire counts 0 to 19
    std::vector<int> cubesForSpawnMedium;  // 20 to 49
    std::vector<int> cubesForSpawnHard;    // 50 on
    std::vector<int> cubesAll;             // every preset's number, filled by the level

    // Each spawn list must offer a number to draw.
    std::optional<std::string> Problem() const;

    // A number for the next fired cube, avoiding a repeat of the last one where it can.
    int GetCube(int fireNumber, int cubeLastNumber) const;
    // The first of `numbers` that the easy list holds, else a drawn one.
    int GetCubeFromNumberList(int fireNumber, const std::vector<int>& numbers) const;

private:
    static int GetRandomCube(const std::vector<int>& list, int cubeLastNumber);
    static bool HasCubeWithNumber(const std::vector<int>& list, int number);
};

void from_json(const nlohmann::json& json, CubeSetConfig& config);

}  // namespace Korvane
