#include <gtest/gtest.h>

#include "GameProcess.h"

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

}  // namespace
}  // namespace e2e
