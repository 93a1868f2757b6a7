/*
 * These tests drive the mosaic controller through its scroll calls and the shared events, then
 * read back the picture in the centre, the counters and the exit button. Most of them turn on
 * time: the clock is stepped to just before or just after a slide or a piece's flight ends, so
 * changing a duration in the controller can move the expected results. Which scrolls are allowed
 * depends on which pictures are complete, and so each test picks its list of complete and
 * incomplete pictures to open or close the way.
 */
#include "game/mosaic/MosaicController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/mosaic/CameraMosaic.h"
#include "game/mosaic/Mosaic.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicInfoCard.h"
#include "game/mosaic/MosaicProgress.h"
#include "game/mosaic/PieceMosaic.h"
#include "game/mosaic/SliceCounter.h"
#include "game/scene/MosaicInfoCardBuilder.h"
#include "game/scene/UiKit.h"
#include "game/ui/ButtonBase.h"
#include "tests/game/mosaic/MosaicScene.h"

namespace Korvane::testing {
namespace {

class MosaicControllerTest : public MosaicScene {
protected:
    // Pictures, complete or not, each a 3x3 grid.
    void StartWith(std::initializer_list<bool> complete) {
        // A complete picture has 9 of its 9 pieces collected and an incomplete one has 0, so
        // {true, false} gives one full picture followed by one empty one.
        std::vector<std::shared_ptr<MosaicData>> pictures;
        for (bool done : complete) pictures.push_back(Picture(grid3x3, 9, done ? 9 : 0));
        Start(pictures);
    }
    // The tests use the ID as the picture's position in controller->mosaics, counted from 0.
    int Centre() const { return controller->CurrentMosaic()->ID(); }
    float CameraSize() const { return cameraMosaic->_camera->orthographicSize(); }
};

TEST_F(MosaicControllerTest, StartsOnTheFirstIncompletePictureAndScrollsOnlyPastCompleteOnes) {
    StartWith({true, false, false});
    EXPECT_EQ(Centre(), 1);
    // Picture 1 is in the centre and incomplete, so the way forward to picture 2 is closed. From
    // picture 0, which is complete, the same call further down does move.
    controller->ScrollForward(false);
    Run(1.2);
    EXPECT_EQ(Centre(), 1);
    controller->ScrollBack(false);
    Run(1.2);
    EXPECT_EQ(Centre(), 0);
    controller->ScrollForward(false);
    Run(1.2);
    EXPECT_EQ(Centre(), 1);
}

TEST_F(MosaicControllerTest, EveryPictureCompleteStartsTheSeriesAgainInANewLookAtAHigherPrice) {
    StartWith({true, true});
    // The two finished pictures stay at 0 and 1, and the new round adds two more at 2 and 3, so
    // the first one to fill is number 2.
    ASSERT_EQ(controller->mosaics.size(), 4u);
    EXPECT_EQ(Centre(), 2);
    const MosaicData& again = *controller->mosaics[2];
    EXPECT_EQ(again.Round, 1);
    EXPECT_EQ(again.CollectedPieces, 0);
    EXPECT_EQ(again.Title(), "Picture at Dusk");
    EXPECT_EQ(slice->MaxValue(), 150);
    EXPECT_TRUE(Controllers::MosaicCounter->rootMosaicCounter->activeSelf());
    // Back to the pictures done, forward again to the one to fill.
    controller->ScrollBack(false);
    Run(1.2);
    EXPECT_EQ(Centre(), 1);
    controller->ScrollForward(false);
    Run(1.2);
    EXPECT_EQ(Centre(), 2);
}

TEST_F(MosaicControllerTest, FinishingTheLastPictureCelebratesAndScrollsOnIntoTheNextRound) {
    // The last picture has 8 of 9 pieces, so the single piece earned below completes it.
    std::vector<std::shared_ptr<MosaicData>> pictures{Picture(grid3x3, 9, 9), Picture(grid3x3, 9, 8)};
    Start(pictures);
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    Run(8.0);
    // The tap comes 8 s after entry, and the move to picture 2, the first of the next round, is
    // checked only after another 4 s.
    input.Tap({10.0f, 10.0f});
    Run(4.0);
    EXPECT_EQ(Centre(), 2);
    EXPECT_EQ(controller->mosaics[2]->Round, 1);
    EXPECT_FALSE(pieces->IsCompleted());
    EXPECT_GT(slice->MaxValue(), 0);
}

TEST_F(MosaicControllerTest, ClicksDuringASlideQueueAndFollowFasterWithoutTheCamera) {
    StartWith({true, true, true, true, false});
    controller->ScrollBack(false);  // from picture 4 back to 3, then queue nothing: it is a plain slide
    Run(1.2);
    // Slides started with true get 0.5 s each here, against 1.2 s for those started with false.
    // The loop ends at picture 0, the farthest point from the incomplete picture 4, which leaves
    // room for three slides forward.
    while (controller->IndexMosaic() > 0) {
        controller->ScrollBack(true);
        Run(0.5);
    }
    // The size is taken at rest, as the baseline for telling whether a slide moves the camera.
    const float idle = CameraSize();
    controller->ScrollForward(false);
    Run(0.5);
    EXPECT_GT(CameraSize(), idle);  // the first, clicked slide breathes the camera
    controller->ScrollForward(false);
    controller->ScrollForward(false);
    // 0.5 + 0.47 = 0.97 s, just after the clicked slide has ended at picture 1 and before the
    // first queued one arrives.
    Run(0.47);  // the clicked slide ends at 0.95 s
    EXPECT_EQ(Centre(), 1);
    EXPECT_NEAR(CameraSize(), idle, 0.05f);
    Run(0.02 + 0.37);
    EXPECT_EQ(Centre(), 2);
    EXPECT_NEAR(CameraSize(), idle, 0.05f);
    // The clock reached 1.36 s above for picture 2; this step brings it to 1.76 s for picture 3.
    Run(0.4);
    EXPECT_EQ(Centre(), 3);
    // Picture 3 is complete, so the way to 4 is open; staying at 3 shows that three clicks give
    // exactly three slides.
    Run(1.0);
    EXPECT_EQ(Centre(), 3);
}

TEST_F(MosaicControllerTest, AClickAgainstTheQueueEmptiesIt) {
    StartWith({true, true, true, false});
    controller->ScrollBack(false);
    Run(1.2);
    controller->ScrollBack(false);
    Run(1.2);
    ASSERT_EQ(Centre(), 1);
    controller->ScrollForward(false);
    controller->ScrollForward(false);  // queued
    controller->ScrollBack(false);     // cancels the queue
    // The slide already under way still finishes, from 1 to 2. Picture 2 is complete, so a
    // surviving queued click would have gone on to 3.
    Run(2.0);
    EXPECT_EQ(Centre(), 2);
}

TEST_F(MosaicControllerTest, ABackClickDuringAForwardSlideRunsAfterIt) {
    StartWith({true, true, false});
    controller->ScrollBack(false);
    Run(1.2);
    controller->ScrollBack(false);
    Run(1.2);
    ASSERT_EQ(Centre(), 0);
    controller->ScrollForward(false);
    controller->ScrollBack(false);
    // Nothing was queued forward, so the back click has nothing to cancel and waits its turn. The
    // first second covers the slide from 0 to 1, and the half second after it covers the quicker
    // return to 0.
    Run(1.0);
    EXPECT_EQ(Centre(), 1);
    Run(0.5);
    EXPECT_EQ(Centre(), 0);
}

TEST_F(MosaicControllerTest, EnteringWithEarnedPiecesLocksTheExitUntilHalfASecondAfterTheyLand) {
    StartWith({false});
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    // The colour is kept from before the entry, to check that unlocking restores it.
    const engine::Color icon = controller->uiIconButton->color();
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    EXPECT_TRUE(controller->IsBlocked());
    EXPECT_FALSE(controller->uiButtonExitMain->interactable());
    EXPECT_EQ(controller->uiIconButton->color(), controller->colorInteractableIconButton);
    EXPECT_EQ(indicator->text(), "2");
    // The stored count is emptied at once on entry, while the indicator still shows 2 and falls as
    // the pieces are placed.
    EXPECT_EQ(pieces->Counter(), 0);
    Run(0.41);
    EXPECT_EQ(indicator->text(), "1");
    Run(0.2);
    EXPECT_EQ(indicator->text(), "0");
    EXPECT_FALSE(controller->IsBlocked());  // the routine has called back
    // 0.41 + 0.2 + 0.45 = 1.06 s, where the exit is still locked although the controller has been
    // unblocked since 0.61 s at the latest. The next step, to 1.16 s, finds it open.
    Run(0.45);
    EXPECT_FALSE(controller->uiButtonExitMain->interactable());
    Run(0.1);
    EXPECT_TRUE(controller->uiButtonExitMain->interactable());
    EXPECT_EQ(controller->uiIconButton->color(), icon);
}

TEST_F(MosaicControllerTest, BackClickedEveryTwentiethOfASecondWhilePiecesArePlacedLosesNoneAndTheExitUnlocks) {
    StartWith({true, false});
    // Eight pieces for an empty picture of nine leave it one short, so it stays incomplete and in
    // the centre.
    for (int i = 0; i < 8; ++i) Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    // The batch is stored with its emptied counter before the first piece flies.
    EXPECT_EQ(engine::Prefs::GetInt(MosaicProgress::CollectedPiecesKey(1)), 8);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KeyMosaicCounter), 0);
    Mosaic& picture = *controller->CurrentMosaic();
    int clicks = 0;
    // The limit of 100 clicks ends the loop even if the controller stays blocked. Each round runs
    // three frames, the twentieth of a second in the test's name, so the 20 clicks required below
    // stand for about one second.
    for (; controller->IsBlocked() && clicks < 100; ++clicks) {
        controller->ScrollBack(false);
        EXPECT_EQ(Centre(), 1);
        RunFrames(3);
    }
    EXPECT_GE(clicks, 20);  // every piece's flight started under the clicks
    // Comparing addresses shows that the clicks did not cause the picture to be made anew, which
    // also keeps the reference valid for the checks below.
    ASSERT_EQ(controller->CurrentMosaic(), &picture);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(picture.piecesMosaic[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 8) << i;
    EXPECT_EQ(controller->mosaics[1]->CollectedPieces, 8);
    EXPECT_EQ(indicator->text(), "0");
    Run(0.6);
    EXPECT_TRUE(controller->uiButtonExitMain->interactable());
    controller->ScrollBack(false);  // once the pieces are in, the arrows work again
    Run(1.2);
    EXPECT_EQ(Centre(), 0);
}

TEST_F(MosaicControllerTest, EnteringWithNothingEarnedChangesNothing) {
    StartWith({false});
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    EXPECT_FALSE(controller->IsBlocked());
    EXPECT_TRUE(controller->uiButtonExitMain->interactable());
}

TEST_F(MosaicControllerTest, ReturningToTheBoardRecreatesTheFirstIncompletePicture) {
    StartWith({true, false});
    controller->ScrollBack(false);
    Run(1.2);
    ASSERT_EQ(Centre(), 0);
    // No time is run between the event and the checks, so the change has to happen while the event
    // is being handled.
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Main);
    EXPECT_EQ(Centre(), 1);
    EXPECT_EQ(controller->IndexMosaic(), 1);
}

// The "i" opens a card about the picture in the middle, the one the player looks at; a tap closes it.
TEST_F(MosaicControllerTest, TheInfoButtonShowsThePictureInTheMiddleAndATapClosesIt) {
    StartWith({true, false, false});
    // Picture 0 is complete, so picture 1 is the one in the centre. Its data is changed in place
    // after the start, and the card must show these values when it opens.
    MosaicData& shown = *controller->mosaics[1];
    shown.Name = "Fox";
    shown.Description = "A curious red fox.";
    shown.CollectedPieces = 4;
    shown.PricePiece = 8000;
    {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
        BuildMosaicInfoCard(scene, UiKit::Fill(scene, canvas.transform(), "Menu").transform(), *controller);
    }
    RunFrames(1);
    const MosaicInfoCard& card = *controller->infoCard;
    EXPECT_FALSE(card.IsShown());

    controller->ShowInformationAboutMosaic();
    RunFrames(1);
    ASSERT_TRUE(card.IsShown());
    EXPECT_EQ(card.title->text(), shown.Title());
    EXPECT_EQ(card.description->text(), "A curious red fox.");
    EXPECT_EQ(card.progress->text(), "4 of 9 pieces placed\nA piece every 8,000 points");

    input.Tap({static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f});
    clock.RunUntilDone(input);
    EXPECT_FALSE(card.IsShown());

    // With 9 of 9 collected the text changes form and drops the price line.
    shown.CollectedPieces = 9;
    EXPECT_EQ(MosaicInfoCard::ProgressText(shown), "Finished: all 9 pieces placed");
}

}  // namespace
}  // namespace Korvane::testing
