// A reset from the settings panel killed before each system call it makes to the disk: the next
// start sees all the old progress (board, coins, record, mosaic) or none of it, never a mix.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/app/Runner.h"
#include "engine/platform/AtomicFile.h"
#include "game/flow/GameController.h"
#include "game/save/LevelDataFormat.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/shared/Controllers.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;

class ResetCrashTest : public ::testing::Test {
protected:
    ResetCrashTest() {
        WriteOldProgress();
        options.headless = true;
        options.seed = 1;
        options.dataDir = folder.path();
        options.resourcesRoot = MOSAIC_SOURCE_DIR "/assets/resources";
        EXPECT_EQ(engine::PrepareRun(options), 0);
        loop = std::make_unique<engine::FrameLoop>(game, options);
        for (int i = 0; i < 30; ++i) loop->Frame(kFrame, loop->gameSeconds() + kFrame);
    }
    ~ResetCrashTest() override { engine::SetCommitStepHook(nullptr); }

    void WriteOldProgress() const {
        LevelData board{800, {{16, 0, 0.5f, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, {32, 1.5f, 0.5f, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}};
        folder.Write("levelData.dat", EncodeLevelData(board));
        const std::string prefs = oldPrefs.dump();
        folder.Write("prefs.json", std::vector<std::uint8_t>(prefs.begin(), prefs.end()));
    }
    // Runs `work` in a child process from the game as it is here; gives its exit code.
    static int Child(const std::function<int()>& work) {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(work());
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool HasBoard() const { return std::filesystem::exists(folder / "levelData.dat"); }
    // What the next start would find, after its recovery.
    bool Old() const { return HasBoard() && Stored() == oldPrefs; }
    bool Wiped() const {
        const json stored = Stored();
        return !HasBoard() && !stored.contains("Coins") && !stored.contains("RecordBreakingCube") &&
               !stored.contains("MosaicCollectedPieces0");
    }
    json Stored() const {
        const auto bytes = folder.Read("prefs.json");
        return json::parse(std::string(bytes.begin(), bytes.end()), nullptr, false);
    }

    const json oldPrefs = {{"Music", 1}, {"RecordBreakingCube", 64}, {"Coins", 390}, {"MergesMade", 50},
                           {"CountSessions", 6}, {"MosaicCollectedPieces0", 3}, {"MosaicCounter", 1}};
    testing::TempDataFolder folder;
    engine::RunOptions options;
    MosaicCubesGame game;
    std::unique_ptr<engine::FrameLoop> loop;
};

TEST_F(ResetCrashTest, AKillAtAnyStepOfAResetLeavesAllOldOrAllNew) {
    // The steps of a whole reset, counted in a child that goes on from the same state.
    const int steps = Child([this] {
        int counted = 0;
        engine::SetCommitStepHook([&](int, std::string_view) { ++counted; });
        Controllers::Game->ResetGame();
        return Wiped() ? counted : 255;
    });
    ASSERT_GT(steps, 5);
    ASSERT_LT(steps, 255);

    bool sawNew = false;
    for (int killAt = 1; killAt <= steps + 1; ++killAt) {
        SCOPED_TRACE("killed before reset step " + std::to_string(killAt));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
        WriteOldProgress();
        Child([killAt] {
            int counted = 0;
            engine::SetCommitStepHook([&](int, std::string_view) {
                if (++counted == killAt) ::_exit(9);
            });
            Controllers::Game->ResetGame();
            return 0;
        });
        engine::RecoverCommit(folder.path());

        const bool old = Old();
        const bool wiped = Wiped();
        EXPECT_TRUE(old || wiped) << Stored().dump() << (HasBoard() ? " with the old board" : " without a board");
        EXPECT_FALSE(sawNew && old) << "a later kill brought the old progress back";
        sawNew = sawNew || wiped;
    }
    EXPECT_TRUE(sawNew);
}

}  // namespace
}  // namespace Korvane
