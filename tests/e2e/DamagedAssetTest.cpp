// A shipped data asset that is missing, damaged or empty stops the game before it starts, with
// one line naming the asset and exit code 1: never a crash halfway through building the scene.
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* asset;     // its name, and its file under the resources
    const char* contents;  // nullptr: the file is gone
    const char* why;
};

TEST(DamagedAsset, StopsTheGameWithOneLineNamingItAndExitOne) {
    // The game as installed: its binary, linked, beside a copy of its assets it may damage.
    const fs::path prefix = e2e::FreshDataDir("installed");
    fs::create_directories(prefix / "bin");
    fs::create_hard_link(MOSAIC_BINARY, prefix / "bin" / "mosaic-cubes");
    const fs::path resources = prefix / "share" / "mosaic-cubes" / "resources";

    // The shipped settings with one value out of range: no cast, no board refused for it.
    const std::string settings = e2e::ReadFile(fs::path(MOSAIC_SOURCE_DIR) / "assets" / "resources" / "GameSettings.json");
    auto withSavedCubes = [&settings](const std::string& value) {
        std::string edited = settings;
        const std::string field = "\"maxSavedCubes\": 500";
        edited.replace(edited.find(field), field.size(), "\"maxSavedCubes\": " + value);
        return edited;
    };
    const std::string noCubes = withSavedCubes("0"), negative = withSavedCubes("-1"), huge = withSavedCubes("1e39");
    const Damage damages[] = {
        {"GameSettings", noCubes.c_str(), "maxSavedCubes is 0, outside 1 to 100000"},
        {"GameSettings", negative.c_str(), "maxSavedCubes is -1, outside 1 to 100000"},
        {"GameSettings", huge.c_str(), "\"maxSavedCubes\" is not a whole number of 32 bits"},
        {"GameSettings", "", "is damaged"},
        {"CubePresets", R"({"type": "CubePresets", "presets": []})", "has no cube presets"},
        {"CubeSets/CubeSetConfig", R"({"type": "CubeSetConfig"})", "has an empty spawn list"},
        {"CubeSets/QueueEmissionCubes", "{\"type\": \"QueueEm", "is damaged"},
        {"Inventory", R"({"type": "PlayerState"})", "is not of type Inventory"},
        {"SoundTable", nullptr, "is missing"},
        {"RewardPresets", "[1, 2]", "is not a JSON object"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.asset);
        fs::remove_all(resources);
        fs::create_directories(resources.parent_path());
        fs::copy(fs::path(MOSAIC_SOURCE_DIR) / "assets" / "resources", resources, fs::copy_options::recursive);
        const fs::path file = resources / (std::string(damage.asset) + ".json");
        if (damage.contents) e2e::WriteFile(file, damage.contents);
        else fs::remove(file);
        const fs::path dataDir = e2e::FreshDataDir("installed-data");

        const auto run = e2e::RunGameAt(prefix / "bin" / "mosaic-cubes", "--headless --seconds 1 --data-dir " + dataDir.string());

        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.starts_with(std::string("mosaic-cubes: data asset \"") + damage.asset + "\"")) << run.err;
        EXPECT_NE(run.err.find(damage.why), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dataDir / "levelData.dat"));
        fs::remove_all(dataDir);
    }
    fs::remove_all(prefix);
}

}  // namespace
