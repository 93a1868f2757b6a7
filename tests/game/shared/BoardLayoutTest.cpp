/*
 * Checks that the shipped board asset gives the expected carry box, and that broken copies of it
 * are refused with a readable reason. Each refused case starts from the shipped JSON, changes one
 * field and writes the result to a temporary folder, from which the resource loader then reads it
 * by asset name. The loader's root is shared state, so both tests set it before they ask for the
 * asset.
 */
#include "game/shared/BoardLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/Resources.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

// Parses the file anew on each call, so a case can change its copy without touching the next one.
nlohmann::json ShippedJson() {
    return nlohmann::json::parse(std::ifstream(MOSAIC_SOURCE_DIR "/assets/resources/BoardLayout.json"));
}

TEST(BoardLayoutAsset, TheShippedBoardGivesTheCarryBoxInsideItsWalls) {
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");

    const auto layout = engine::Resources::Require<BoardLayout>("BoardLayout");

    EXPECT_FLOAT_EQ(layout->halfWidth, 2.85f);
    EXPECT_EQ(layout->barrierReturnPoint, engine::Vector3(0.0f, 5.0f, 9.0f));
    EXPECT_EQ(layout->spawnX.size(), 3u);
    // The cube's carry limit ends 0.5 short of the wall on each side: 2.85 - 0.5 = 2.35.
    EXPECT_EQ(layout->CarryRangeX(), engine::Vector2(-2.35f, 2.35f));
    EXPECT_EQ(layout->CarryRangeY(), engine::Vector2(0.0f, 4.0f));
    EXPECT_EQ(layout->CarryRangeZ(), engine::Vector2(1.1f, 10.5f));
}

struct BadLayout {
    const char* what;
    // Edits the parsed copy in place before it is written out.
    std::function<void(nlohmann::json&)> change;
    // Only has to occur somewhere in the error text, so a bare field name leaves the rest of the
    // wording free.
    const char* reason;
};

class BoardLayoutErrors : public ::testing::TestWithParam<BadLayout> {};

// The game stops at start-up with the asset's name and what is wrong, never with a board built
// from a zero or a guess.
TEST_P(BoardLayoutErrors, AnUnusableAssetIsRefusedWithTheReason) {
    testing::TempDataFolder folder;
    nlohmann::json json = ShippedJson();
    GetParam().change(json);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(folder / "BoardLayout.json") << json.dump();
    engine::Resources::SetRoot(folder.path());

    try {
        engine::Resources::Require<BoardLayout>("BoardLayout");
        // Reached only when nothing was thrown; it records a failure, as the catch block's checks
        // would otherwise be skipped silently.
        ADD_FAILURE() << "accepted";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("BoardLayout"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

// Values are chosen against the shipped ones: a spawn at 3.5 or a return point at x = 9 lies
// beyond the half width of 2.85. The last argument turns `what` into the test's name, so it must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardLayoutErrors,
    ::testing::Values(
        BadLayout{"Missing", [](nlohmann::json& j) { j.erase("wallHeight"); }, "\"wallHeight\" is missing"},
        BadLayout{"Text", [](nlohmann::json& j) { j["farZ"] = "eleven"; }, "\"farZ\" is not a finite number"},
        BadLayout{"ShortPoint", [](nlohmann::json& j) { j["barrierReturnPoint"] = {0, 5}; },
                  "\"barrierReturnPoint\" is not a list of three numbers"},
        BadLayout{"NoSpawns", [](nlohmann::json& j) { j["spawnX"] = nlohmann::json::array(); }, "spawnX"},
        BadLayout{"SpawnOffBoard", [](nlohmann::json& j) { j["spawnX"] = {0, 3.5}; }, "spawnX"},
        BadLayout{"TooNarrow", [](nlohmann::json& j) { j["halfWidth"] = 0.4; }, "halfWidth"},
        BadLayout{"ForcesSwapped", [](nlohmann::json& j) { j["minFireForce"] = 700; }, "minFireForce"},
        BadLayout{"WatchInsideBoard", [](nlohmann::json& j) { j["watchFarZ"] = 10; }, "watch bounds"},
        BadLayout{"ReturnOffBoard", [](nlohmann::json& j) { j["barrierReturnPoint"] = {9, 5, 9}; },
                  "barrierReturnPoint"}),
    [](const ::testing::TestParamInfo<BadLayout>& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace Korvane
