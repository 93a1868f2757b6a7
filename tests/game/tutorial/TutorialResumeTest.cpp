// A tutorial closed midway, after its first record and before its end, goes on at the next start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Runner.h"
#include "game/board/Level.h"
#include "game/flow/GameController.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/shared/Controllers.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(TutorialResumeTest, TheNextStartGoesOnFromTheStepTheGameClosedIn) {
    Korvane::testing::TempDataFolder folder;
    // Fifteen seconds of the bot: a 16 made (so the board is kept), the tutorial not yet through.
    const std::string quitMidway = std::string(MOSAIC_BINARY) + " --headless --bot --seconds 15 --seed 3 --data-dir " +
                                   folder.path().string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(quitMidway.c_str()), 0);
    const nlohmann::json prefs = nlohmann::json::parse(std::ifstream(folder / "prefs.json"));
    const int step = prefs.at("TutorialStep").get<int>();
    const int shown = prefs.at("TutorialMessages").get<int>();
    ASSERT_GE(step, 0);

    engine::RunOptions options;
    options.headless = true;
    options.seed = 3;
    options.dataDir = folder.path();
    options.resourcesRoot = MOSAIC_SOURCE_DIR "/assets/resources";
    ASSERT_EQ(engine::PrepareRun(options), 0);
    MosaicCubesGame game;
    engine::FrameLoop loop(game, options);
    while (GameController::GameState() != TypeGameState::Run && loop.gameSeconds() < 10.0) {
        loop.Frame(kFrame, loop.gameSeconds() + kFrame);
    }
    const Tutorial& tutorial = *Tutorial::instance;
    ASSERT_LT(step, static_cast<int>(tutorial.listNumbersStep.size()));
    EXPECT_TRUE(tutorial.IsTutorial());
    EXPECT_EQ(tutorial.currentStep, step);
    EXPECT_EQ(tutorial.currentMessages, shown);
    EXPECT_TRUE(Controllers::Level->IsTutorial());
}

}  // namespace
}  // namespace Korvane
