/*
 * Opens the record window over a running game and follows the reward from the offer to the
 * balance. Opening pauses the game, blocks the screen behind it and notes the reward in the prefs
 * as PendingReward. A claim sends coins flying to the counter, and the key goes away once they are
 * credited; a skip drops it without paying. The buttons come into play at different times, so the
 * tests run the clock to just before and just after those moments. Session, inventory and prefs
 * are shared statics that the base fixture sets up.
 */
#include "game/economy/CubeCollapsedWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Cube3DReward.h"
#include "game/economy/Inventory.h"
#include "game/economy/RewardCreating.h"
#include "game/flow/GameController.h"
#include "game/economy/CoinWallet.h"
#include "game/scene/CubeCollapsedWindowBuilder.h"
#include "game/scene/CurrencyDisplayBuilder.h"
#include "game/scene/UiKit.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "engine/platform/Prefs.h"
#include "tests/game/save/TempDataFolder.h"
#include "tests/game/economy/EconomyScene.h"

namespace Korvane {
namespace {

// The ceiling for the reward as well as for the balance.
constexpr int kLargest = std::numeric_limits<int>::max();

// The record window as the scene builds it, over a playing screen, with a game that runs.
class RecordWindow : public testing::EconomyScene {
protected:
    // The window is handed the foreground group, the camera and the reward creator by reference,
    // so all three are made before it.
    RecordWindow() {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& eye = scene.CreateObject("Main Camera");
        eye.transform().SetPosition({0.0f, 13.0f, -3.0f});
        eye.transform().LookAt({0.0f, 0.0f, 5.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        engine::GameObject& hud = UiKit::Canvas(scene, "Hud", 0);
        foreground = &hud.AddComponent<engine::CanvasGroup>();
        game = &MakeGame();
        rewardCreating = &scene.CreateObject("RewardCreating").AddComponent<RewardCreating>();
        window = &BuildCubeCollapsedWindow(scene, *foreground, camera, *rewardCreating);
        // The reward flies to a coin counter, which adds it when the coins land.
        engine::GameObject& coinIcon = UiKit::Node(scene, hud.transform(), "Coin", {0.0f, 1.0f}, {60.0f, -60.0f}, {90.0f, 90.0f});
        BuildCurrencyDisplay(scene, coinIcon.transform(), std::make_shared<CoinWallet>());
    }

    void Open(int cubeNumber) {
        RunFrames(1);  // every object has had its first frame
        // Starting from Run makes the pause seen after OnShow the window's own doing.
        GameController::SetGameState(TypeGameState::Run);
        // Opening the window uses this flag up; the parameterised test finds it false again.
        Data::Session.isNewRecord = true;
        window->OnShow(cubeNumber);
    }
    bool IsOpen() const { return window->uiCubeCollapsedWindow->activeSelf(); }
    const engine::RectTransform& RewardButton() const { return *window->rewardButton->GetComponent<engine::RectTransform>(); }
    const engine::RectTransform& SkipButton() const { return *window->skipButton->GetComponent<engine::RectTransform>(); }
    int Balance() const { return Data::Inventory->Coins; }

    engine::CanvasGroup* foreground = nullptr;
    GameController* game = nullptr;
    RewardCreating* rewardCreating = nullptr;
    CubeCollapsedWindow* window = nullptr;
};

TEST_F(RecordWindow, ClicksBeforeTheUnlockDoNothingAndADoubleClickTakesTheRewardOnce) {
    Open(1024);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(GameController::GameState(), TypeGameState::Pause);
    EXPECT_FALSE(foreground->blocksRaycasts());

    // Taps at about 0.4 s and 1 s.
    for (double wait : {0.4, 0.55}) {
        // The frames a tap needs also pass on the clock, so these waits add up to slightly more
        // than their sum.
        Run(wait);
        Tap(RewardButton());
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(Balance(), 0);
    }

    Run(0.4);  // past 1.3 s
    // Both points are taken before any frame runs, because the first click closes the window. The
    // second click then lands where the button was, and must neither pay again nor disturb the
    // resumed game.
    input.Tap(RewardButton().screenRect().center()).Tap(RewardButton().screenRect().center());
    RunUntilInputDone();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
    EXPECT_TRUE(foreground->blocksRaycasts());
    Run(0.4);
    EXPECT_FLOAT_EQ(foreground->alpha(), 1.0f);
    EXPECT_EQ(Balance(), 0) << "the coins are still flying";
    // The claim alone does not pay: 1024 times ten stays noted here until the coins land, and only
    // then is Coins written and this key removed.
    EXPECT_EQ(engine::Prefs::GetInt("PendingReward"), 10240) << "a quit now would credit it next time";
    Run(2.0);
    EXPECT_EQ(Balance(), 10240);
    EXPECT_FALSE(engine::Prefs::HasKey("PendingReward"));
    EXPECT_EQ(engine::Prefs::GetInt("Coins"), 10240);
}

TEST_F(RecordWindow, SkippingIsOfferedLastGivesNothingAndResumesTheGame) {
    Open(2048);
    // Just short of the 3.7 s at which the skip button appears; the next run ends at 4.2 s, safely
    // after it.
    Run(3.6);
    EXPECT_FALSE(window->skipButton->gameObject().activeSelf()) << "not before 3.7 s";
    Run(0.6);
    ASSERT_TRUE(window->skipButton->gameObject().activeSelf());

    Tap(SkipButton());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Balance(), 0);
    // Opening had noted the reward, so a skip has to remove the note, or the next start would pay
    // it out.
    EXPECT_FALSE(engine::Prefs::HasKey("PendingReward"));
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
}

TEST_F(RecordWindow, TheHugestCubeOffersTheLargestIntAndTakingItStopsTheBalanceThere) {
    Data::Inventory->Coins = 5;
    // Ten times this cube is 10,737,418,240, far above the largest int of 2,147,483,647, so the
    // offer is cut to that limit. Added to the 5 coins already there it would overflow once more,
    // which the balance must also withstand.
    Open(1 << 30);
    EXPECT_EQ(Data::Session.RewardForBigCube, kLargest);
    Run(1.5);
    Tap(RewardButton());
    Run(1.5);
    EXPECT_EQ(Balance(), kLargest);
}

// The game ends (a quit, a crash) while the window is open: the next start credits the reward once.
TEST_F(RecordWindow, AnUnansweredRewardIsOnDiskAndTheNextStartCreditsItOnce) {
    testing::TempDataFolder folder;
    // Replaces the in-memory prefs of the fixture with a folder, since this test is about what
    // outlives the process.
    engine::Prefs::Open(folder.path());
    Data::Inventory->Coins = 5;
    // Saved before the window opens, so the next start finds 5 coins and the reward as two
    // separate entries.
    Data::Inventory->Save();
    Open(1024);

    // Opening the folder again plays the part of the next start, with the window still unanswered.
    engine::Prefs::Open(folder.path());
    EXPECT_EQ(engine::Prefs::GetInt("PendingReward"), 10240);
    Inventory nextRun;
    nextRun.Load();
    EXPECT_EQ(nextRun.Coins, 5 + 10240);
    EXPECT_FALSE(engine::Prefs::HasKey("PendingReward"));
    // Nobody calls Save on nextRun, so a second load reaches the same 10,245 only if the first one
    // stored the credited balance itself and removed the note.
    Inventory runAfter;
    runAfter.Load();
    EXPECT_EQ(runAfter.Coins, 5 + 10240);
}

// One row of the table: the cube shown and the three things the window must make of it.
struct Opening {
    int cubeNumber;
    const char* rating;
    int reward;
    const char* claim;  // the button names what it pays
};

class RecordWindowOpenings : public RecordWindow, public ::testing::WithParamInterface<Opening> {};

TEST_P(RecordWindowOpenings, ShowTheCubeItsRatingAndWhatTheRecordPays) {
    const Opening& opening = GetParam();
    Open(opening.cubeNumber);

    EXPECT_EQ(window->ratingText->text(), opening.rating);
    EXPECT_EQ(Data::Session.RewardForBigCube, opening.reward);
    EXPECT_EQ(window->rewardText->text(), opening.claim);
    EXPECT_FALSE(Data::Session.isNewRecord);
    EXPECT_TRUE(rewardCreating->recordCube.root->activeInHierarchy());
    EXPECT_EQ(rewardCreating->recordCube.cube->number, opening.cubeNumber);
    // No frame has run since OnShow, so the panels are still hidden, although their texts are
    // already filled in.
    for (const auto* panel : {&*window->ratingPanel, &*window->rewardPanel}) {
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
}

// The reward is ten times the cube's number, and the claim writes it with a comma between
// thousands: 1024 gives 10240 and "CLAIM 10,240". Cube 3 has no preset and so rates 0%, yet it
// still pays 30.
INSTANTIATE_TEST_SUITE_P(Numbers, RecordWindowOpenings,
                         ::testing::Values(Opening{16, "5%", 160, "CLAIM 160"}, Opening{1024, "42%", 10240, "CLAIM 10,240"},
                                           Opening{2048, "51%", 20480, "CLAIM 20,480"}, Opening{3, "0%", 30, "CLAIM 30"}));

}  // namespace
}  // namespace Korvane
