/*
 * Follows a finished picture through its celebration and the stored progress through a restart.
 * The celebration waits a fixed time before it prompts, accepts a tap only from then on, and runs
 * its callback a while after that tap; in the real flow the controller then scrolls to the next
 * picture. The progress test plays one session, then builds a second scene over the same
 * preferences and expects the same state there.
 */
#include "game/mosaic/ScenarioMosaicIsCollected.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/mosaic/Mosaic.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicProgress.h"
#include "game/mosaic/SliceCounter.h"
#include "tests/game/mosaic/MosaicScene.h"

namespace Korvane::testing {
namespace {

class ScenarioTest : public MosaicScene {
protected:
    bool Prompt() const { return scenario->uiTextTapToContinue->activeSelf(); }
    // Runs two frames so that the scene handles the tap before the caller checks anything; timings
    // around it have to allow for them.
    void Tap() {
        input.Tap({10.0f, 10.0f});
        RunFrames(2);
    }
};

TEST_F(ScenarioTest, ThePromptComesAfterSixSecondsAndAQuarterAndTheEndTwoSecondsAfterTheTap) {
    Start({Picture(grid3x3, 9, 0)});
    bool called = false;
    scenario->MosaicIsCollected("Fox", {16, 8, 4}, [&called] { called = true; });
    Run(3.0);
    Tap();  // too early: does not count
    // Takes off the 3 s already run and the two frames spent in Tap(), which puts the clock at 6.2
    // s. The prompt must appear between there and 6.3 s.
    Run(6.2 - 3.0 - 2.0 / 60.0);
    EXPECT_FALSE(Prompt());
    Run(0.1);
    ASSERT_TRUE(Prompt());
    Run(1.0);
    EXPECT_TRUE(Prompt());
    Tap();
    EXPECT_FALSE(Prompt());
    Run(2.1);
    EXPECT_FALSE(called);
    Run(0.15);
    EXPECT_TRUE(called);
    EXPECT_FALSE(scenario->uiWindow->activeSelf());
}

TEST_F(ScenarioTest, TheSpaceKeyCelebratesOnlyWhileTheDebugPanelShows) {
    Start({Picture(grid3x3, 9, 0)});
    engine::GameObject& panel = scene.CreateObject("DebugPanel");
    scenario->debugPanel = panel;
    panel.SetActive(false);
    // The same 4 s wait is enough for the celebration to open below, so seeing nothing here means
    // the key was ignored and not merely slow.
    input.PressKey(engine::Key::Space);
    Run(4.0);
    EXPECT_FALSE(scenario->IsPlaying());
    EXPECT_FALSE(scenario->uiWindow->activeSelf());
    panel.SetActive(true);
    input.PressKey(engine::Key::Space);
    Run(4.0);
    EXPECT_TRUE(scenario->IsPlaying());
    EXPECT_TRUE(scenario->uiWindow->activeSelf());
}

TEST_F(ScenarioTest, CompletingAPictureCelebratesAndThenScrollsOnToTheNext) {
    Start({Picture(grid3x3, 9, 8), Picture(grid3x3, 9, 0)});
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    // Leaves time for the last piece to be installed and then for the 6.25 s before the prompt.
    Run(7.5);
    ASSERT_TRUE(Prompt());
    Tap();
    Run(2.3 + 1.0);
    EXPECT_EQ(controller->CurrentMosaic()->ID(), 1);
}

using ProgressTest = MosaicScene;

// The next launch of the game over the same preferences.
struct NextLaunch : MosaicScene {
    // Google Test declares TestBody pure virtual, so a fixture created by hand needs a body to be
    // instantiable. The using-declarations make the protected members reachable from another test.
    // Google Test does not call SetUp on such an object.
    void TestBody() override {}
    using MosaicScene::controller;
    using MosaicScene::pieces;
    using MosaicScene::piecesText;
    using MosaicScene::slice;
    using MosaicScene::Start;
};

TEST_F(ProgressTest, EveryChangeIsStoredAndAReadAtStartRestoresIt) {
    Start({Picture(grid3x3, 9, 0, 100), Picture(grid3x3, 9, 0, 100)});
    Controllers::Events->OnChangedSliceCounter.Invoke(100);
    // The wait is needed: a full slice counter ignores points until its piece is earned, so the 30
    // below would be lost without it.
    Run(0.5);  // one piece earned
    Controllers::Events->OnChangedSliceCounter.Invoke(30);
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    Run(1.5);  // two pieces installed
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    EXPECT_EQ(engine::Prefs::GetInt(MosaicProgress::CollectedPiecesKey(0)), 2);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KeyMosaicCounter), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KeySliceCounter), 30);

    NextLaunch next;
    // The pictures are passed in with nothing collected, so the 2 pieces found below can come only
    // from the preferences.
    next.Start({Picture(grid3x3, 9, 0, 100), Picture(grid3x3, 9, 0, 100)});
    EXPECT_EQ(next.controller->mosaics[0]->CollectedPieces, 2);
    EXPECT_EQ(next.pieces->Counter(), 1);
    EXPECT_EQ(next.slice->Counter(), 30);
    // Two installed pieces plus the one still waiting in the counter.
    EXPECT_EQ(next.piecesText->text(), "3/9");

    next.controller->ResetProgress();
    EXPECT_EQ(next.controller->mosaics[0]->CollectedPieces, 0);
    EXPECT_EQ(next.pieces->Counter(), 0);
    EXPECT_EQ(next.slice->Counter(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey(MosaicProgress::CollectedPiecesKey(0)));
    // The default of 0 lets the reset either remove this key or store a zero.
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KeyMosaicCounter, 0), 0);
}

}  // namespace
}  // namespace Korvane::testing
