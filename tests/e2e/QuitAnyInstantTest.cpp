// Quitting in the middle of busy play, at many instants: the next start restores every cube that
// was on the board, whatever it was doing, and the coins a box took come back with its loot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/e2e/GameProcess.h"
#include "game/save/LevelDataFormat.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A returning player with a board of pairs and a balance that pays for a box at once: within a
// few seconds the bot holds cubes, merges, the box opens and drops its loot, a refill fires.
fs::path BusyFolder() {
    const fs::path dir = e2e::FreshDataDir("busy");
    fs::create_directories(dir);
    Korvane::LevelData board{300, {}};
    const int numbers[] = {2, 2, 4, 4, 8, 8, 16, 32};
    for (int i = 0; i < 8; ++i) {
        board.cubes.push_back({numbers[i], -2.0f + (i % 4) * 1.3f, 0.5f, 3.0f + (i / 4) * 2.5f, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    }
    const auto bytes = Korvane::EncodeLevelData(board);
    e2e::WriteFile(dir / "levelData.dat", std::string(bytes.begin(), bytes.end()));
    e2e::WriteFile(dir / "prefs.json", json{{"Music", 1}, {"RecordBreakingCube", 64}, {"Coins", 7000}, {"BoxCoins", 7000},
                                            {"MergesMade", 40}, {"CountSessions", 3}, {"FireNumber", 90}}.dump());
    return dir;
}

std::multiset<int> Numbers(const json& report) {
    std::multiset<int> numbers;
    for (const json& cube : report["board"]) numbers.insert(cube["number"].get<int>());
    return numbers;
}

json Report(const e2e::Result& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

TEST(QuitAnyInstant, TheNextStartHasEveryCubeThatWasOnTheBoard) {
    const fs::path busy = BusyFolder();
    std::set<std::string> statesAtQuit;
    bool quitWithLootInFlight = false;
    for (int tenths = 10; tenths <= 58; tenths += 2) {
        const std::string seconds = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        SCOPED_TRACE("quit after " + seconds + " s");
        const fs::path dir = e2e::FreshDataDir("busy-" + seconds);
        fs::copy(busy, dir);

        const json quit = Report(e2e::RunGame("--headless --bot --seed 4 --seconds " + seconds + " --data-dir " +
                                              dir.string() + " --report -"));
        const json next = Report(e2e::RunGame("--headless --seconds 0 --seed 4 --data-dir " + dir.string() + " --report -"));

        ASSERT_TRUE(quit.is_object() && next.is_object());
        EXPECT_EQ(Numbers(next), Numbers(quit));
        EXPECT_EQ(next["coins"], quit["coins"]);
        EXPECT_EQ(next["merges"], quit["merges"]);
        bool inFlight = false;
        for (const json& cube : quit["board"]) {
            statesAtQuit.insert(cube["state"].get<std::string>());
            inFlight = inFlight || cube["state"] == "Start";
        }
        quitWithLootInFlight = quitWithLootInFlight || (quit["box"]["opened"] == 1 && inFlight);
        fs::remove_all(dir);
    }
    EXPECT_EQ(statesAtQuit, (std::set<std::string>{"Catched", "Idle", "Merger", "Shot", "Start"}));
    EXPECT_TRUE(quitWithLootInFlight);
    fs::remove_all(busy);
}

}  // namespace
