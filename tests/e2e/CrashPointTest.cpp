// The game killed before each system call of its save path, one run per call, and the next start
// killed again inside its recovery: every start after that sees the board and the preferences of
// one save, the old one or the new one, and once a kill has let the new save through, no later
// kill brings the old one back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/GameProcess.h"
#include "game/save/LevelDataFormat.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kKilled = 128 + 9;

// A returning player's folder whose cubes hang in the air, so the next save's board differs.
fs::path OldSave() {
    const fs::path dir = e2e::FreshDataDir("crash-old");
    fs::create_directories(dir);
    Korvane::LevelData board{700, {}};
    for (int i = 0; i < 4; ++i) {
        board.cubes.push_back({8 << i, -1.5f + i, 3.0f, 4.0f + i, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    }
    const auto bytes = Korvane::EncodeLevelData(board);
    e2e::WriteFile(dir / "levelData.dat", std::string(bytes.begin(), bytes.end()));
    e2e::WriteFile(dir / "prefs.json", json{{"Music", 1}, {"RecordBreakingCube", 64}, {"Coins", 55}, {"CountSessions", 4}}.dump());
    return dir;
}

fs::path CopyOf(const fs::path& from, const std::string& name) {
    const fs::path to = e2e::FreshDataDir(name);
    fs::copy(from, to, fs::copy_options::recursive);
    return to;
}

// One second of play from the old save, ended by the quit path, which saves.
e2e::Result PlayOneSecond(const fs::path& dir) {
    return e2e::RunGame("--headless --seconds 1 --seed 5 --data-dir " + dir.string());
}

// What the next start restores, read from its report.
json NextStart(const fs::path& dir) {
    const fs::path copy = CopyOf(dir, "crash-next");
    const auto run = e2e::RunGame("--headless --seconds 0 --seed 5 --data-dir " + copy.string() + " --report -");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("corrupt"), std::string::npos) << run.err;
    json report = json::parse(run.out, nullptr, false);
    report.erase("wall_seconds");
    fs::remove_all(copy);
    return report;
}

TEST(CrashPoint, EveryKillDuringSavingLeavesBothFilesOfOneSave) {
    const fs::path old = OldSave();
    const json oldStart = NextStart(old);
    const fs::path saved = CopyOf(old, "crash-new");
    ASSERT_EQ(PlayOneSecond(saved).exitCode, 0);
    const json newStart = NextStart(saved);
    ASSERT_NE(oldStart, newStart);
    ASSERT_EQ(newStart["sessions"].get<int>(), oldStart["sessions"].get<int>() + 1);

    bool sawNew = false;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE("killed before save step " + std::to_string(step));
        const fs::path dir = CopyOf(old, "crash-" + std::to_string(step));
        ::setenv("MOSAIC_KILL_AT_SAVE_STEP", std::to_string(step).c_str(), 1);
        const auto run = PlayOneSecond(dir);
        ::unsetenv("MOSAIC_KILL_AT_SAVE_STEP");
        if (run.exitCode == 0) break;  // the run made fewer steps than this: every one was tried
        ASSERT_EQ(run.exitCode, kKilled) << run.err;

        // The next start is killed too, at its first step to the disk: inside the recovery when
        // there is one to do. The start after it must still see one save.
        ::setenv("MOSAIC_KILL_AT_SAVE_STEP", "1", 1);
        const auto recovering = e2e::RunGame("--headless --seconds 0 --seed 5 --data-dir " + dir.string());
        ::unsetenv("MOSAIC_KILL_AT_SAVE_STEP");
        EXPECT_EQ(recovering.exitCode, kKilled) << recovering.err;

        const json next = NextStart(dir);
        const bool isOld = next == oldStart;
        const bool isNew = next == newStart;
        EXPECT_TRUE(isOld || isNew) << next.dump();
        EXPECT_FALSE(sawNew && isOld) << "a later kill brought the old save back";
        sawNew = sawNew || isNew;
        fs::remove_all(dir);
        ASSERT_LT(step, 200) << "the save path never ends";
    }
    EXPECT_GT(step, 10);
    EXPECT_TRUE(sawNew);
    fs::remove_all(old);
    fs::remove_all(saved);
}

}  // namespace
