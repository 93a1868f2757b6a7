#include "game/tutorial/TutorialMessageCues.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Level.h"
#include "game/flow/GameController.h"
#include "game/scene/TutorialMessageTemplates.h"
#include "game/scene/UiKit.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/tutorial/MessagesTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/board/BoardScene.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

constexpr float kAtRest = 0.5f;

// A running tutorial of three steps with the game's message cards over a full-screen HUD.
class TutorialMessageCuesTest : public testing::BoardScene {
protected:
    TutorialMessageCuesTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::SetBackend(&input);
        {
            engine::Scene::BuildScope build(scene);
            engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
            tutorial->parentMessagesTutorial = &UiKit::Fill(scene, canvas.transform(), "Hud").transform();
            tutorial->messages = RegisterTutorialMessages();
            tutorial->listNumbersStep = {{{2, 2}}, {{4, 4}}, {{8}}};
            tutorial->isTutorial = true;
            scene.CreateObject("Cues").AddComponent<TutorialMessageCues>();
        }
        RunFrames(1);
    }
    ~TutorialMessageCuesTest() override { engine::Input::SetBackend(nullptr); }

    // The player's merge unless told otherwise; fired cubes may also merge by themselves.
    void MergeAPair(bool byPlayer = true) {
        auto cubes = Place({{2, {-1.0f, kAtRest, 5.0f}}, {2, {1.0f, kAtRest, 5.0f}}});
        cubes[0]->mergeByPlayer = cubes[1]->mergeByPlayer = byPlayer;
        Merge(*cubes[0], *cubes[1]);
    }
    int Shown() const { return Count(kTutorialMessageName); }
    bool Paused() const { return GameController::GameState() == TypeGameState::Pause; }
    // Waits until the card may be closed, then taps it where a player would.
    void TapTheCard() {
        Run(1.0);
        const engine::GameObject* card = scene.Find(kTutorialMessageName);
        ASSERT_NE(card, nullptr);
        const engine::Vector2 middle = card->GetComponent<engine::RectTransform>()->screenRect().center();
        const engine::Graphic* hit = engine::UiHitTest(middle);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(&hit->gameObject(), card);  // the card takes the press, not the board
        input.Tap(middle);
        for (int frame = 0; frame < 30; ++frame) {  // the card slides out meanwhile
            RunFrames(1);
            mostAtOnce = std::max(mostAtOnce, Shown());
        }
    }

    engine::InputScript input;
    int mostAtOnce = 0;
};

TEST_F(TutorialMessageCuesTest, TheFirstMergeShowsOneMessageThatPausesUntilTappedAway) {
    MergeAPair();
    Run(0.5);
    EXPECT_EQ(Shown(), 0);  // the player first sees the merge
    EXPECT_FALSE(Paused());
    Run(0.6);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(tutorial->currentMessages, 1);

    TapTheCard();

    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(Paused());
    MergeAPair();  // later merges call for nothing more
    Run(2.0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(tutorial->currentMessages, 1);
}

TEST_F(TutorialMessageCuesTest, NoMessageForARefillsMergeWithoutARunningTutorialOrOverAPausedGame) {
    MergeAPair(false);
    Run(2.0);
    EXPECT_EQ(Shown(), 0);

    tutorial->isTutorial = false;
    MergeAPair();
    Run(2.0);
    EXPECT_EQ(Shown(), 0);

    tutorial->isTutorial = true;
    game->Pause(true);  // as the record window does
    MergeAPair();
    Run(2.0);
    EXPECT_EQ(Shown(), 0);

    game->Pause(false);
    RunFrames(1);
    EXPECT_EQ(Shown(), 1);
}

// Pausing while a refill still fires cubes would freeze those in flight in mid-air.
TEST_F(TutorialMessageCuesTest, NoMessageWhileARefillIsFiringCubes) {
    testsupport::Tuning().delayAddCubes = 1.0f;
    level->AddCubes(3, false);
    RunFrames(2);
    ASSERT_TRUE(level->isAddingCubes());
    MergeAPair();
    Run(2.0);
    EXPECT_EQ(Shown(), 0);

    while (level->isAddingCubes()) RunFrames(1);
    RunFrames(1);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(TutorialMessageCuesTest, ThePlayersFirstMergeInEachStepShowsTheNextMessageAndAResetStartsOver) {
    MergeAPair();
    tutorial->NextStep();
    MergeAPair();  // step 0 calls for the second message while the first is still due
    Run(1.1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(tutorial->currentMessages, 1);
    Run(3.0);
    EXPECT_EQ(Shown(), 1);

    TapTheCard();
    RunFrames(1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(tutorial->currentMessages, 2);
    TapTheCard();

    tutorial->NextStep();  // a step begun by a refill calls for nothing by itself
    Run(2.0);
    EXPECT_EQ(Shown(), 0);
    MergeAPair();  // both cards have been shown: nothing more comes
    Run(1.1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(tutorial->currentMessages, 2);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(mostAtOnce, 1);

    tutorial->Reset();
    tutorial->isTutorial = true;
    RunFrames(1);
    MergeAPair();
    Run(1.1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(tutorial->currentMessages, 1);
}

}  // namespace
}  // namespace Korvane
