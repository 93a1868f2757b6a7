/*
 * Follows a coin grant from the wallet's event to the balance and the shown number. The grant
 * tests fire the event on a counting wallet, advance a virtual clock and then compare the flyers
 * sent out, the balance, the number of times it was added to or the value on display. Timing
 * matters throughout: a flyer takes 0.5 s, and checks fall both before and after the balance
 * changes.
 */
#include "game/helpers/CurrencyDisplayManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "tests/support/VirtualClock.h"

namespace {

using engine::AnimationCurve;
using GameHelpers::CurrencyDisplayManager;
using GameHelpers::UIFlyerSpawner;
using GameHelpers::UIMoveToTarget;

// A balance that counts how often grants reach it.
class CountingWallet : public GameHelpers::CurrencyWallet {
public:
    engine::Event<int, engine::Vector2>* CoinGrants() override { return &grants; }
    engine::Event<std::string>* ChangedCoins() override { return &shown; }
    std::int64_t Balance() const override { return balance; }
    std::int64_t Add(std::int64_t amount) override {
        // Counts calls, not coins, so a grant of 0 still shows. Tests that write balance directly
        // leave this count alone.
        ++adds;
        return balance += amount;
    }

    engine::Event<int, engine::Vector2> grants;
    engine::Event<std::string> shown;
    std::int64_t balance = 0;
    int adds = 0;
};

// A display with its two spawners, a flyer that flies straight in 0.5 s, and a counter to fly to.
class CurrencyDisplay : public ::testing::Test {
protected:
    CurrencyDisplay() {
        engine::Random::InitState(3);
        // The spawners keep this prefab's address after the constructor ends, so it is registered
        // rather than built as a local.
        const engine::Prefab& flyer = engine::Prefab::Register({"TestFlyer", [](engine::GameObject& root) {
            auto& move = root.AddComponent<UIMoveToTarget>();
            move.m_duration = 0.5f;
            move.m_curveInterpolate = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            move.m_curveHorizontal = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
            move.m_curveImageScale = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
        }});
        engine::Scene::BuildScope build(scene);
        engine::GameObject& counter = scene.CreateObject("Counter");
        counter.transform().SetPosition({80.0f, 1800.0f, 0.0f});
        display = &scene.CreateObject("Display").AddComponent<CurrencyDisplayManager>();
        display->wallet = wallet;
        auto spawner = [&](const char* name) {
            auto& s = scene.CreateObject(name).AddComponent<UIFlyerSpawner>();
            s.flyerTemplate.prefab = &flyer;
            return &s;
        };
        many = spawner("Many");
        one = spawner("One");
        // A fixed count of 1 makes this spawner send one flyer whatever the curve says; the other
        // one keeps following spawnCurve.
        one->UseCustomCounts = true;
        one->CreateItemAmount = 1;
        display->m_flyerSpawnerDefault = many;
        display->m_flyerSpawnerOneCoin = one;
        display->m_flyerSpawnerData.startTransform = scene.CreateObject("Start").transform();
        display->m_flyerSpawnerData.endTransform = counter.transform();
        display->m_flyerSpawnerData.radius = 20.0f;
        display->m_flyerSpawnerData.spawnCurve = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 2.0f);
    }
    // Gives the display its first frame before a test fires a grant.
    void SetUp() override { clock.RunFrames(1); }

    void Grant(int amount) { wallet->grants.Invoke(amount, {540.0f, 900.0f}); }
    int Flown(const UIFlyerSpawner& spawner) const { return static_cast<int>(spawner.m_flyers.size()); }
    // Looks at the scene's objects rather than a spawner's list, so flyers from both spawners
    // count.
    int FlyersAlive() const {
        int alive = 0;
        for (const auto& object : scene.objects()) alive += object->GetComponent<UIMoveToTarget>() ? 1 : 0;
        return alive;
    }

    engine::Scene scene;
    testsupport::VirtualClock clock{scene};
    std::shared_ptr<CountingWallet> wallet = std::make_shared<CountingWallet>();
    CurrencyDisplayManager* display = nullptr;
    UIFlyerSpawner* many = nullptr;
    UIFlyerSpawner* one = nullptr;
};

// oneFlies is an exact count, but manyFly asks just whether any flew, as the default spawner's
// number comes from the curve.
struct GrantCase {
    int amount;
    bool manyFly;
    int oneFlies;
};

class CurrencyDisplayGrants : public CurrencyDisplay, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(CurrencyDisplayGrants, PickTheirSpawnerAndReachTheBalanceOnceAfterTheDelay) {
    const GrantCase& c = GetParam();
    wallet->balance = 50;
    Grant(c.amount);
    clock.Run(0.3);
    EXPECT_EQ(Flown(*many) > 0, c.manyFly);
    EXPECT_EQ(Flown(*one), c.oneFlies);
    EXPECT_EQ(wallet->balance, c.amount > 0 ? 50 : 50 + c.amount) << "a grant of nothing needs no delay";
    clock.Run(1.0);
    EXPECT_EQ(wallet->balance, 50 + c.amount);
    // A grant of 0 leaves the balance at 50 either way, so this count is what shows that it went
    // through Add.
    EXPECT_EQ(wallet->adds, 1);
    clock.Run(1.0);
    EXPECT_EQ(display->CurrentValue(), 50 + c.amount);
    EXPECT_EQ(FlyersAlive(), 0) << "every flyer has landed";
}

INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyDisplayGrants,
                         ::testing::Values(GrantCase{1, false, 1}, GrantCase{0, false, 0}, GrantCase{12, true, 0}));

TEST_F(CurrencyDisplay, ASecondGrantCompletesTheFirstAtOnce) {
    Grant(12);
    // Two frames are well inside the delay, so the first 12 coins are still pending when the
    // second grant arrives.
    clock.RunFrames(2);
    Grant(30);
    EXPECT_EQ(wallet->balance, 12) << "the first grant lands as the second comes";
    clock.Run(1.1);
    EXPECT_EQ(wallet->balance, 42);
    // 12 + 30 = 42 in two additions: completing the first grant early must not let its delayed
    // addition run again.
    EXPECT_EQ(wallet->adds, 2);
    clock.Run(2.0);
    EXPECT_EQ(display->CurrentValue(), 42);
    EXPECT_EQ(wallet->balance, 42);
}

TEST_F(CurrencyDisplay, CustomCountsMakeOneBurstOfTheGivenSizeWhateverTheCurve) {
    many->UseCustomCounts = true;
    many->CreateItemAmount = 7;
    // The curve is flat at 0 and would call for no flyers, so the 7 can come only from the custom
    // count.
    display->m_flyerSpawnerData.spawnCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    Grant(40);
    clock.Run(0.3);  // the spawn is over, the flyers are still on their way
    EXPECT_EQ(Flown(*many), 7);
    EXPECT_EQ(FlyersAlive(), 7);
}

TEST_F(CurrencyDisplay, BetweenGrantsTheShownNumberFollowsTheBalanceAndStaysQuietWhenItRests) {
    std::vector<std::string> shown;
    wallet->shown.Add(this, [&](std::string text) { shown.push_back(text); });
    wallet->balance = 70;
    clock.RunFrames(1);
    EXPECT_EQ(display->CurrentValue(), 70);
    clock.Run(1.0);
    wallet->balance = 0;  // a box emptied it
    clock.Run(1.0);
    // Two texts over some two seconds of frames: one per change, none while the balance rests, and
    // no steps counted between 70 and 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"70", "0"}));
}

}  // namespace
