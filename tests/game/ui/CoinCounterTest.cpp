/*
 * Sends coin grants and direct balance changes through the wallet and status bar and checks the
 * number shown at set moments. A grant travels as a CreateUICoins event: coins fly to the
 * counter's icon while the label holds the old number, then the balance rises and the label counts
 * up to it. Coins added or spent directly on the inventory skip the flight and show on the next
 * frame. The tests step the frames themselves, so the waits before each check are part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CoinWallet.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/helpers/CurrencyDisplayManager.h"
#include "game/helpers/UIMoveToTarget.h"
#include "game/scene/CurrencyDisplayBuilder.h"
#include "game/scene/StatusBarBuilder.h"
#include "game/scene/UiKit.h"
#include "game/ui/UIStatusBarMenu.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

// The status bar's coin counter with the coin display behind it, as the game builds them.
class CoinCounter : public testing::EconomyScene {
protected:
    CoinCounter() {
        {
            engine::Scene::BuildScope build(scene);
            engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
            engine::Transform& hud = UiKit::Fill(scene, canvas.transform(), "Hud").transform();
            statusBar = &BuildStatusBar(hud);
            // The display aims at the coin icon inside the status bar, so the bar has to exist
            // first. The wallet is shared with the fixture, which lets a test read how much was
            // really granted.
            statusBar->currencyDisplay =
                BuildCurrencyDisplay(scene, *statusBar->statusGold->transform().Find("Coin"), wallet);
        }
        RunFrames(1);
    }

    std::string Shown() const { return statusBar->textGold->text(); }
    void Grant(int amount) {
        const engine::Vector2 button{540.0f, 700.0f};
        Controllers::Events->CreateUICoins.Invoke(amount, button);
    }
    int FlyersAlive() const {
        int alive = 0;
        for (const auto& object : scene.objects()) alive += object->GetComponent<GameHelpers::UIMoveToTarget>() ? 1 : 0;
        return alive;
    }

    std::shared_ptr<CoinWallet> wallet = std::make_shared<CoinWallet>();
    UIStatusBarMenu* statusBar = nullptr;
};

TEST_F(CoinCounter, AGrantFliesToTheCounterLandsOnceAndCountsUp) {
    Data::Inventory->Coins = 1000;
    RunFrames(1);
    EXPECT_EQ(Shown(), "1,000");

    Grant(500);
    int mostFlying = 0;
    // The peak is taken frame by frame, because a single look could fall before the last coin has
    // started or after the first has gone.
    for (int frame = 0; frame < testsupport::VirtualClock::FramesIn(0.9); ++frame) {
        RunFrames(1);
        mostFlying = std::max(mostFlying, FlyersAlive());
    }
    EXPECT_GE(mostFlying, 10) << "a handful of coins flies";
    EXPECT_EQ(Shown(), "1,000");
    // About 1.5 s after the grant the balance already holds all 500 coins, while the label is
    // still somewhere between 1,000 and 1,500.
    Run(0.6);
    EXPECT_EQ(Data::Inventory->Coins, 1500);
    std::string digits = Shown();
    // std::stoi stops at the first comma, so "1,234" would read as 1 if the separators stayed in.
    std::erase(digits, ',');
    const int counting = std::stoi(digits);
    EXPECT_GT(counting, 1000);
    EXPECT_LT(counting, 1500);
    Run(1.5);
    EXPECT_EQ(Shown(), "1,500");
    EXPECT_EQ(FlyersAlive(), 0) << "every coin reached the counter";
    EXPECT_EQ(wallet->coinsGranted(), 500);
}

TEST_F(CoinCounter, AGrantStopsTheBalanceAtTheLargestInt) {
    // Only 5 of the 100 coins fit below the int limit. The wallet must report those 5, not the
    // amount asked for, and the balance must not wrap to a negative number.
    Data::Inventory->Coins = kLargest - 5;
    Grant(100);
    Run(3.0);
    EXPECT_EQ(Data::Inventory->Coins, kLargest);
    EXPECT_EQ(wallet->coinsGranted(), 5);
    EXPECT_EQ(Shown(), "2.1B");
}

TEST_F(CoinCounter, CoinsFromTheChestAndAnEmptiedBalanceShowAtOnce) {
    Data::Inventory->AddCoins(1);
    RunFrames(1);
    EXPECT_EQ(Shown(), "1");
    Data::Inventory->Coins = 300;
    RunFrames(1);
    Data::Inventory->SpendCoins(Data::Inventory->Coins);
    RunFrames(1);
    EXPECT_EQ(Shown(), "0");
}

}  // namespace
}  // namespace Korvane
