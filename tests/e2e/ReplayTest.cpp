// A recorded session played again ends as the session did; a damaged recording is refused.
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The report without its wall-clock figures, which differ on every run.
nlohmann::json GameFigures(nlohmann::json report) {
    report.erase("wall_seconds");
    report.erase("physics_ms_per_step");
    return report;
}

nlohmann::json Replay(const fs::path& recording, const std::string& more = "") {
    const auto run = e2e::RunGame("--replay " + recording.string() + " --headless --report - " + more);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = e2e::FreshDataDir("replay-data");
        recording = e2e::FreshDataDir("replay-recording.rec");
    }
    void TearDown() override {
        fs::remove_all(dataDir);
        fs::remove_all(recording);
    }
    fs::path dataDir, recording;
};

// The second session starts from the first one's save, so the start files matter.
TEST_F(ReplayTest, ReplayEndsAsTheRecordedSessionDidEveryTime) {
    e2e::PlayHeadless(dataDir, 40, 11);
    const auto recorded = e2e::RunGame("--headless --bot --seconds 60 --seed 12 --data-dir " + dataDir.string() +
                                       " --record " + recording.string() + " --report -");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const auto report = GameFigures(nlohmann::json::parse(recorded.out));
    ASSERT_GT(report["merges"].get<int>(), 0);
    ASSERT_EQ(report["sessions"], 2);

    const fs::path replayDir = e2e::FreshDataDir("replay-kept");
    EXPECT_EQ(GameFigures(Replay(recording, "--data-dir " + replayDir.string())), report);
    EXPECT_EQ(GameFigures(Replay(recording)), report);
    // The folder of a replay holds the session's end; the player's own folder was never touched.
    EXPECT_EQ(e2e::ReadFile(replayDir / "levelData.dat"), e2e::ReadFile(dataDir / "levelData.dat"));
    fs::remove_all(replayDir);
}

TEST_F(ReplayTest, DamagedRecordingIsRefusedInOneLine) {
    ASSERT_EQ(e2e::RunGame("--headless --seconds 2 --data-dir " + dataDir.string() + " --record " + recording.string()).exitCode, 0);
    std::string text = e2e::ReadFile(recording);
    text[text.size() / 2] ^= 0x20;
    e2e::WriteFile(recording, text);
    const auto run = e2e::RunGame("--replay " + recording.string() + " --headless --report -");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("damaged recording"), std::string::npos) << run.err;
}

// A replay never writes over a player's progress, and takes its seed and players from the recording.
TEST_F(ReplayTest, ReplayRefusesAFolderInUseAndArgumentsOfItsOwn) {
    ASSERT_EQ(e2e::RunGame("--headless --seconds 2 --data-dir " + dataDir.string() + " --record " + recording.string()).exitCode, 0);
    const std::string prefs = e2e::ReadFile(dataDir / "prefs.json");
    const auto inUse = e2e::RunGame("--replay " + recording.string() + " --headless --data-dir " + dataDir.string());
    EXPECT_EQ(inUse.exitCode, 1);
    EXPECT_NE(inUse.err.find("needs an empty folder"), std::string::npos) << inUse.err;
    EXPECT_EQ(e2e::ReadFile(dataDir / "prefs.json"), prefs);
    for (const char* other : {"--seed 3", "--bot", "--seconds 5", "--record x.rec"}) {
        const auto run = e2e::RunGame("--replay " + recording.string() + " --headless " + other);
        EXPECT_EQ(run.exitCode, 2) << other << ": " << run.err;
    }
}

}  // namespace
