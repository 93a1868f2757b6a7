// A window of the board never opens over the mosaic: a record or a tutorial card that falls due
// while the curtain closes waits until the player is back on the board.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Screen.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Inventory.h"
#include "game/flow/GameController.h"
#include "game/mosaic/LocationController.h"
#include "game/scene/TutorialMessageTemplates.h"
#include "game/scene/UiKit.h"
#include "game/shared/Constants.h"
#include "game/shared/Data.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialMessageCues.h"
#include "tests/game/board/BoardScene.h"
#include "tests/game/mosaic/LocationRig.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

constexpr float kAtRest = 0.5f;

// The board with its record window and tutorial cards, and the curtain to the mosaic (0.4 s to
// cover the screen, announced at 0.8 s).
class WindowsWaitForTheBoardTest : public testing::BoardScene {
protected:
    WindowsWaitForTheBoardTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::SetBackend(&input);
        {
            engine::Scene::BuildScope build(scene);
            location = &testing::MakeLocationController(scene);
            engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
            tutorial->parentMessagesTutorial = &UiKit::Fill(scene, canvas.transform(), "Hud").transform();
            tutorial->messages = RegisterTutorialMessages();
            tutorial->listNumbersStep = {{{2, 2}}, {{4, 4}}};
            scene.CreateObject("Cues").AddComponent<TutorialMessageCues>();
        }
        RunFrames(1);
    }
    ~WindowsWaitForTheBoardTest() override { engine::Input::SetBackend(nullptr); }

    void MergeAPair(int number) {
        auto cubes = Place({{number, {-1.0f, kAtRest, 5.0f}}, {number, {1.0f, kAtRest, 5.0f}}});
        cubes[0]->mergeByPlayer = cubes[1]->mergeByPlayer = true;
        Merge(*cubes[0], *cubes[1]);
    }
    bool WindowOpen() const { return window->uiCubeCollapsedWindow->activeSelf(); }
    int Cards() const { return Count(kTutorialMessageName); }
    bool Paused() const { return GameController::GameState() == TypeGameState::Pause; }
    bool InMosaic() const { return location->Location() == TypeLocation::Mosaic; }

    engine::InputScript input;
    LocationController* location = nullptr;
};

TEST_F(WindowsWaitForTheBoardTest, ARecordMadeAsTheCurtainClosesOpensItsWindowOnceBackOnTheBoard) {
    testsupport::Tuning().minCubeForRecord = 10;
    testsupport::Tuning().minCubeForRecordWindow = 16;
    Data::Inventory->Statistics.NewRecordBreakingCube(8);

    location->SwitchLocation(TypeLocation::Mosaic);
    Run(0.2);
    MergeAPair(8);  // the merge ends under the closing curtain
    EXPECT_EQ(Data::Inventory->Statistics.RecordBreakingCube(), 16);
    EXPECT_FALSE(WindowOpen());
    // The offer is kept from the start: a quit in the mosaic still pays it at the next start.
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KeyPendingReward, 0), 160);

    Run(4.0);
    EXPECT_TRUE(InMosaic());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(WindowOpen());

    location->SwitchLocation(TypeLocation::Main);
    Run(0.6);  // the board plays again under the lifting curtain
    EXPECT_FALSE(WindowOpen());
    Run(0.3);
    EXPECT_TRUE(WindowOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Data::Session.RewardForBigCube, 160);

    window->CloseWindow();
    EXPECT_FALSE(Paused());
    location->SwitchLocation(TypeLocation::Mosaic);
    Run(1.0);
    location->SwitchLocation(TypeLocation::Main);
    Run(1.0);
    EXPECT_FALSE(WindowOpen());  // shown once
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Data::Inventory->Statistics.MergesMade(), 1);
}

TEST_F(WindowsWaitForTheBoardTest, ATutorialCardDueAsTheCurtainClosesComesOnceBackOnTheBoard) {
    tutorial->isTutorial = true;
    MergeAPair(2);  // calls for the first card a second later
    Run(0.9);
    location->SwitchLocation(TypeLocation::Mosaic);
    Run(0.3);
    EXPECT_EQ(Cards(), 0);
    Run(3.0);
    EXPECT_TRUE(InMosaic());
    EXPECT_EQ(Cards(), 0);

    location->SwitchLocation(TypeLocation::Main);
    Run(0.6);
    EXPECT_EQ(Cards(), 0);
    Run(0.3);
    EXPECT_EQ(Cards(), 1);
    EXPECT_TRUE(Paused());
}

}  // namespace
}  // namespace Korvane
