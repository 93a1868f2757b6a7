/*
 * Checks how the coin counter and the score label turn changing numbers into text, and how the
 * counter's frame bumps when the balance changes. Both labels react to changes as they are made,
 * once they have had their first frame, so most texts are read without running another. The bump
 * plays out over time and is sampled every frame, to count starts and find the largest scale.
 * Scores are written out in full, while coins are shortened from a million upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Level.h"
#include "game/economy/Inventory.h"
#include "game/economy/TypesCounters.h"
#include "game/scene/StatusBarBuilder.h"
#include "game/scene/UiKit.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/ui/UIScore.h"
#include "game/ui/UIStatusBarMenu.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
namespace {

class StatusBarAndScore : public testing::EconomyScene {
protected:
    StatusBarAndScore() {
        {
            engine::Scene::BuildScope build(scene);
            engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
            engine::Transform& hud = UiKit::Fill(scene, canvas.transform(), "Hud").transform();
            statusBar = &BuildStatusBar(hud);
            score = &BuildScoreLabel(hud);
        }
        RunFrames(1);  // the listeners are added at the first frame
    }

    float FrameScale() const { return statusBar->statusGold->transform().localScale().x; }

    // Counts the bumps that start and how far the frame grows.
    void Watch() {
        // A bump counts when the flag goes from off to on, so the old value must be compared
        // before it is replaced. The samples off, on, on, off, on make two bumps. A flag that
        // dropped and rose again between two samples would count as one.
        if (statusBar->playEffectGold && !bumping) ++bumps;
        bumping = statusBar->playEffectGold;
        largestScale = std::max(largestScale, FrameScale());
    }
    void WatchFor(double seconds) {
        for (int frame = 0; frame < testsupport::VirtualClock::FramesIn(seconds); ++frame) {
            RunFrames(1);
            Watch();
        }
    }

    int bumps = 0;
    bool bumping = false;
    float largestScale = 0.0f;
    UIStatusBarMenu* statusBar = nullptr;
    UIScore* score = nullptr;
};

TEST_F(StatusBarAndScore, CoinsArrivingCloseTogetherUpdateTheNumberEachTimeButBumpOnce) {
    Data::Inventory->Coins = 40;
    // The arrivals are 0.1 s apart, so the second and third come while the first bump is still
    // playing. The number has to follow each of them at once: 41, 42, 43.
    for (int arrival = 1; arrival <= 3; ++arrival) {
        Data::Inventory->AddCoins(1);
        Watch();
        EXPECT_EQ(statusBar->textGold->text(), std::to_string(40 + arrival));
        WatchFor(0.1);
    }
    WatchFor(0.5);
    EXPECT_EQ(bumps, 1);
    // The peak stays at a single bump's height. Three bumps stacked on one another would reach
    // about 1.07 × 1.07 × 1.07 = 1.23.
    EXPECT_NEAR(largestScale, 1.07f, 0.01f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.0f);

    // Spending bumps the frame too, and since the first bump has ended by now it counts as a new
    // one.
    Data::Inventory->SpendCoins(Data::Inventory->Coins);
    Watch();
    EXPECT_EQ(statusBar->textGold->text(), "0");
    WatchFor(0.5);
    EXPECT_EQ(bumps, 2);
    EXPECT_FLOAT_EQ(FrameScale(), 1.0f);
}

TEST(CoinsText, GroupsDigitsThenShortensMillionsWithoutRoundingUp) {
    const struct {
        int coins;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},         {1234, "1,234"},     {999999, "999,999"},
                 {1000000, "1M"},   {1234567, "1.2M"},    {1999999, "1.9M"},   {12345678, "12M"},
                 {999999999, "999M"}, {1000000000, "1B"}, {2147483647, "2.1B"}, {-1234567, "-1.2M"}};
    // Digits are cut off, never rounded: 1,999,999 stays "1.9M", so nobody reads more coins than
    // they own. The decimal is dropped when it is zero, as in "1M", and from ten units up, as in
    // "12M". A minus sign is kept in front of the same shortening.
    for (const auto& c : cases) EXPECT_EQ(UIStatusBarMenu::CoinsText(c.coins), c.text) << c.coins;
}

TEST_F(StatusBarAndScore, TheBalanceNeverReachesTheCoinIcon) {
    const engine::Rect coin = scene.Find("Coin")->GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect text = scene.Find("TextGold")->GetComponent<engine::RectTransform>()->screenRect();
    // The text's left edge must lie to the right of the coin's right edge, so the two boxes cannot
    // overlap.
    EXPECT_GT(text.x, coin.x + coin.width);
}

// The board is not under test: a level that never wakes.
Level& SleepingLevel(engine::Scene& scene) {
    engine::GameObject& levelObject = scene.CreateObject("Level");
    // The object is switched off before Level is added; the other way round, the component could
    // wake first and start setting up a board.
    levelObject.SetActive(false);
    Level& level = levelObject.AddComponent<Level>();
    // Registered by hand, so code that reaches the level through Controllers finds this one.
    Controllers::Level = level;
    return level;
}

TEST_F(StatusBarAndScore, TheScoreLabelFollowsTheLevelsScore) {
    Level& level = SleepingLevel(scene);
    level.SetScore(1234);
    EXPECT_EQ(score->textScore->text(), "1,234");
    level.SetScore(0);
    EXPECT_EQ(score->textScore->text(), "0");
}

// A restored board sets its score before the label's first frame; the label still shows it.
TEST_F(StatusBarAndScore, AScoreSetBeforeTheLabelsFirstFrameIsShown) {
    // The score is set before the late label exists, so no notice of the change can reach it. It
    // has to read the current score for itself when it starts.
    SleepingLevel(scene).SetScore(2425260);
    UIScore* late = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& canvas = UiKit::Canvas(scene, "LateCanvas", 0);
        late = &BuildScoreLabel(UiKit::Fill(scene, canvas.transform(), "Hud").transform());
    }
    RunFrames(1);
    EXPECT_EQ(late->textScore->text(), "2,425,260");
}

}  // namespace
}  // namespace Korvane
