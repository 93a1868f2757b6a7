#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/e2e/GameProcess.h"

namespace e2e {
namespace {

// The progress a player would see next time: the picture, its pieces, the pieces waiting, the points.
nlohmann::json Progress(const nlohmann::json& report) {
    const auto& mosaic = report.at("mosaic");
    return {mosaic.at("index"), mosaic.at("collected"), mosaic.at("earned_waiting"), mosaic.at("slice"),
            mosaic.at("pictures_completed")};
}

TEST(MosaicSession, TheBotCompletesThePictureThroughTheButtonsAndTheNextLaunchGoesOnFromThere) {
    const auto dir = FreshDataDir("mosaic-session");
    const nlohmann::json first = PlayHeadless(dir, 240.0, 7);
    const auto& mosaic = first.at("mosaic");
    EXPECT_GE(mosaic.at("pictures_completed").get<int>(), 1);
    EXPECT_GE(first.at("bot").at("mosaic_visits").get<int>(), 1);
    // Every visit but one still under way at the end has left through the exit button.
    const int visits = first.at("bot").at("mosaic_visits").get<int>();
    const int exits = first.at("bot").at("mosaic_exits").get<int>();
    EXPECT_EQ(visits - exits, mosaic.at("location") == "Mosaic" ? 1 : 0);
    EXPECT_EQ(mosaic.at("pieces_installed").get<int>() + mosaic.at("earned_waiting").get<int>(),
              mosaic.at("pieces_earned").get<int>());

    const nlohmann::json restarted = PlayHeadless(dir, 0.0, 7, false);
    EXPECT_EQ(Progress(restarted), Progress(first));
    EXPECT_EQ(restarted.at("mosaic").at("slice_max"), mosaic.at("slice_max"));
}

// A returning player with the first picture done and eight pieces of the second earned, whom the
// bot takes into the mosaic at once; the game is killed at every twentieth of a second of the
// visit, from the tap through every piece's flight. Every next start has the eight pieces, waiting
// or placed, and its bot places any still waiting and leaves through the exit.
TEST(MosaicSession, AKillAtAnyMomentOfPlacingEightPiecesLosesNoneAndTheExitStillUnlocks) {
    const auto player = FreshDataDir("mosaic-kill");
    PlayHeadless(player, 40.0, 3);
    auto prefs = nlohmann::json::parse(ReadFile(player / "prefs.json"));
    prefs["MosaicCollectedPieces0"] = 9;
    prefs["MosaicCounter"] = 8;
    WriteFile(player / "prefs.json", prefs.dump());

    bool sawWaiting = false;
    bool sawPlaced = false;
    for (int frame = 3; frame <= 210; frame += 3) {
        SCOPED_TRACE("killed before frame " + std::to_string(frame));
        const auto dir = FreshDataDir("mosaic-kill-" + std::to_string(frame));
        std::filesystem::copy(player, dir, std::filesystem::copy_options::recursive);
        const auto run = RunGame("--headless --bot --seconds 6 --seed 5 --data-dir " + dir.string(),
                                 "export MOSAIC_KILL_AT_FRAME=" + std::to_string(frame));
        ASSERT_EQ(run.exitCode, 128 + 9) << run.err;

        const nlohmann::json after = PlayHeadless(dir, 0.0, 5, false).at("mosaic");
        ASSERT_EQ(after.at("index"), 1);
        EXPECT_EQ(after.at("collected").get<int>() + after.at("earned_waiting").get<int>(), 8);
        sawWaiting = sawWaiting || after.at("earned_waiting") == 8;
        sawPlaced = sawPlaced || after.at("collected") == 8;

        const nlohmann::json played = PlayHeadless(dir, 6.0, 5).at("mosaic");
        EXPECT_EQ(played.at("collected"), 8);
        EXPECT_EQ(played.at("earned_waiting"), 0);
        EXPECT_EQ(played.at("location"), "Main");
        std::filesystem::remove_all(dir);
    }
    EXPECT_TRUE(sawWaiting);
    EXPECT_TRUE(sawPlaced);
    std::filesystem::remove_all(player);
}

// A player one piece short of the last picture of the series: the bot places it, sits through the
// celebration and plays on. The series starts again in a new look with a picture to fill, and
// every minute with merges raises the score.
TEST(MosaicSession, PastTheLastPictureTheScoreKeepsRisingAndANewRoundHasAPictureToFill) {
    const auto dir = FreshDataDir("mosaic-past-last");
    const int pictures = PlayHeadless(dir, 40.0, 3).at("mosaic").at("pictures").get<int>();
    auto prefs = nlohmann::json::parse(ReadFile(dir / "prefs.json"));
    for (int i = 0; i < pictures; ++i) prefs["MosaicCollectedPieces" + std::to_string(i)] = 10000;  // as many as it has
    prefs["MosaicCollectedPieces" + std::to_string(pictures - 1)] = 0;
    WriteFile(dir / "prefs.json", prefs.dump());
    const int amount = PlayHeadless(dir, 0.0, 5, false).at("mosaic").at("amount").get<int>();
    prefs["MosaicCollectedPieces" + std::to_string(pictures - 1)] = amount - 1;
    prefs["MosaicCounter"] = 1;
    WriteFile(dir / "prefs.json", prefs.dump());

    const nlohmann::json report = PlayHeadless(dir, 180.0, 5);
    const auto& mosaic = report.at("mosaic");
    EXPECT_GE(mosaic.at("pictures_completed").get<int>(), pictures);
    EXPECT_GE(mosaic.at("index").get<int>(), pictures);
    EXPECT_GT(mosaic.at("pictures").get<int>(), mosaic.at("pictures_completed").get<int>());
    EXPECT_GT(mosaic.at("slice_max").get<int>(), 0);
    int score = 0;
    int merges = 0;
    for (const auto& minute : report.at("per_minute")) {
        SCOPED_TRACE("minute " + std::to_string(minute.at("minute").get<int>()));
        ASSERT_GT(minute.at("merges").get<int>(), merges);
        EXPECT_GT(minute.at("score").get<int>(), score);
        score = minute.at("score").get<int>();
        merges = minute.at("merges").get<int>();
    }
    EXPECT_GE(report.at("per_minute").size(), 2u);
    std::filesystem::remove_all(dir);
}

std::multiset<int> Board(const nlohmann::json& report) {
    std::multiset<int> numbers;
    for (const auto& cube : report.at("board")) numbers.insert(cube.at("number").get<int>());
    return numbers;
}

// The last piece of the first picture placed, the game killed during the celebration: the three
// reward cubes were stored with that piece, fall onto the board at the next start, and once that
// board is saved they are on it for good, neither lost nor falling twice.
TEST(MosaicSession, AFinishedPicturesRewardCubesSurviveAKillAndFallOntoTheBoardOnce) {
    const auto dir = FreshDataDir("mosaic-reward");
    PlayHeadless(dir, 40.0, 3);
    auto prefs = nlohmann::json::parse(ReadFile(dir / "prefs.json"));
    prefs["MosaicCollectedPieces0"] = 8;
    prefs["MosaicCounter"] = 1;
    prefs["RecordBreakingCube"] = 256;
    WriteFile(dir / "prefs.json", prefs.dump());
    const std::multiset<int> before = Board(PlayHeadless(dir, 0.0, 5, false));

    const auto killed = RunGame("--headless --bot --seconds 8 --seed 5 --data-dir " + dir.string(),
                                "export MOSAIC_KILL_AT_FRAME=240");
    ASSERT_EQ(killed.exitCode, 128 + 9) << killed.err;

    std::multiset<int> expected = before;
    expected.insert({64, 32, 16});
    EXPECT_EQ(Board(PlayHeadless(dir, 0.1, 5, false)), expected);
    EXPECT_FALSE(nlohmann::json::parse(ReadFile(dir / "prefs.json")).contains("PictureRewardCount"));
    EXPECT_EQ(Board(PlayHeadless(dir, 0.0, 5, false)), expected);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace e2e
