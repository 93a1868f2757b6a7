/*
 * Drops coins from the real template onto a flat ground and follows them through landing, lying
 * still, flying along a spline and being credited at the chest. A coin starts its flight 2.5 s
 * after the drop, and the flight takes its travelTime plus 0.2 s for each middle point of the
 * path. The run times in the tests are chosen around these two figures, so a change to either
 * moves the checks. The balance is read from the shared Data::Inventory, while the chest's isOpen
 * and itemsCounter tell whether coins are still expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/audio/SoundNames.h"
#include "game/economy/BezierSpline.h"
#include "game/economy/BezierWalker.h"
#include "game/economy/Chest.h"
#include "game/economy/Coin.h"
#include "game/economy/Inventory.h"
#include "game/flow/GameController.h"
#include "game/scene/ChestBuilder.h"
#include "game/scene/CoinTemplate.h"
#include "game/shared/Data.h"
#include "tests/game/economy/EconomyScene.h"

namespace Korvane {
namespace {

using engine::Vector3;
using Pellimor::SoundNames;

// Places the chest and also serves as one corner of the box in which the flight's middle points
// must lie.
constexpr Vector3 kChestAt{0.0f, 0.0f, 9.0f};

// The base class is built first, so the runtime object, the tuning and the inventory exist before
// the ground and the chest are made.
class CoinsAndChest : public testing::EconomyScene {
protected:
    CoinsAndChest() : coinTemplate(kCoinTemplateName, BuildCoinTemplate) {
        engine::Scene::BuildScope build(scene);
        ground = &scene.CreateObject("Ground");
        ground->SetTag("Ground");
        // The box is one unit high and centred at -0.5, which puts its upper face at y = 0.
        ground->transform().SetPosition({0.0f, -0.5f, 5.0f});
        ground->AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
        engine::GameObject& chestObject = scene.CreateObject("Chest");
        chestObject.transform().SetPosition(kChestAt);
        chest = &BuildChest(chestObject);
    }

    // The coin is gone once the chest has taken it, so a test that looks at it after that keeps an
    // engine::Ref, which then turns empty, and not the plain reference.
    Coin& DropCoin(Vector3 at) {
        return *scene.Instantiate(coinTemplate, at, engine::Quaternion{1, 0, 0, 0}, &runtime->transform())
                    .GetComponent<Coin>();
    }
    int Balance() const { return Data::Inventory->Coins; }
    // Counts the whole scene, so a test compares two readings and does not rely on the number
    // itself.
    int BodiesInPhysics() { return scene.GetService<engine::PhysicsWorld>().stats().bodies; }

    engine::Prefab coinTemplate;
    engine::GameObject* ground = nullptr;
    Chest* chest = nullptr;
};

TEST_F(CoinsAndChest, TwoCoinsOnTheWayOpenTheChestOnceAndItClosesAfterTheSecondArrives) {
    engine::Ref<Coin> first = DropCoin({-1.0f, 0.3f, 3.0f});
    Run(0.5);
    engine::Ref<Coin> second = DropCoin({1.0f, 0.3f, 3.0f});

    // Flights start at 2.5 s and 3 s and last at most 1.9 s, so both coins are home by 5 s.
    int openings = 0;
    int gulps = 0;
    // No real balance is negative, so -1 left at the end means the chest was never seen to close.
    int balanceWhenClosed = -1;
    bool wasOpen = false;
    std::string lastState;
    float lastStateTime = 0.0f;
    const engine::Animator& anim = *chest->anim;
    // 360 frames of 1/60 s make 6 s, a second more than the latest arrival. Openings, closings and
    // gulps are found by comparing with the previous frame, so the state is sampled after each
    // single frame.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames(1);
        if (chest->isOpen && !wasOpen) ++openings;
        if (!chest->isOpen && wasOpen) balanceWhenClosed = Balance();
        wasOpen = chest->isOpen;
        // A gulp counts when the state is entered, and also when its time jumps back while it is
        // already playing, since a second coin may restart the animation without leaving the
        // state.
        const bool gulpStarted = anim.currentState() == "Gulp" && (lastState != "Gulp" || anim.stateTime() < lastStateTime);
        gulps += gulpStarted ? 1 : 0;
        lastState = anim.currentState();
        lastStateTime = anim.stateTime();
    }

    EXPECT_EQ(openings, 1);
    EXPECT_EQ(gulps, 2);
    // Two at the moment of closing shows that the second coin was already credited; a chest
    // closing between the arrivals would give 1.
    EXPECT_EQ(balanceWhenClosed, 2);
    EXPECT_EQ(chest->itemsCounter, 0);
    EXPECT_FALSE(anim.GetBool("IsOpen"));
    EXPECT_EQ(anim.currentState(), "Closed");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(CoinsAndChest, TheBalanceGrowsOnArrivalOnlyAndStopsAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // One below the limit: the first coin fills the balance up and the second would overflow it.
    Data::Inventory->Coins = kLargest - 1;
    DropCoin({-1.0f, 0.3f, 3.0f});
    DropCoin({1.0f, 0.3f, 3.0f});

    // At 2.6 s both flights have just begun, so the chest is open but nothing is credited. The
    // further 2 s reach 4.6 s, beyond the longest flight's end at 4.4 s.
    Run(2.6);
    EXPECT_EQ(Balance(), kLargest - 1);
    EXPECT_TRUE(chest->isOpen);
    Run(2.0);
    EXPECT_EQ(Balance(), kLargest);
    EXPECT_FALSE(chest->isOpen);
}

// A coin already flying lands, but one still on the board waits out the pause before its flight.
TEST_F(CoinsAndChest, ACoinLyingOnTheBoardWaitsOutAPauseBeforeItFlies) {
    {
        engine::Scene::BuildScope build(scene);
        MakeGame();
    }
    GameController::SetGameState(TypeGameState::Run);
    DropCoin({-1.0f, 0.3f, 3.0f});
    Run(1.0);

    GameController::SetGameState(TypeGameState::Pause);
    // Longer than the 1.5 s of lying still left plus the longest flight of 1.9 s, so a coin that
    // ignored the pause would have arrived.
    Run(6.0);
    EXPECT_EQ(Balance(), 0);
    EXPECT_FALSE(chest->isOpen);

    GameController::SetGameState(TypeGameState::Run);
    // Enough for a flight of up to 1.9 s but not for another 1.5 s of lying before it. The test
    // therefore expects the wait to run out during the pause and only the start of the flight to
    // be held back.
    Run(2.0);
    EXPECT_EQ(Balance(), 1);
}

struct Landing {
    // Also becomes the name of the test instance, so it must be unique and made of characters that
    // GoogleTest accepts in a name.
    const char* tag;
    bool rings;
};

class CoinLandings : public CoinsAndChest, public ::testing::WithParamInterface<Landing> {};

TEST_P(CoinLandings, OnlyTheGroundMakesALandingRing) {
    ground->SetTag(GetParam().tag);
    DropCoin({0.0f, 0.3f, 3.0f});

    RunFrames(1);
    // The silent clips outlast the test, so a source that has started stays busy and this number
    // works as a count of coin_fall plays so far. Whatever comes on top of this first one is a
    // landing ring.
    EXPECT_EQ(Playing(SoundNames::coin_fall), 1) << "the pop";
    Run(2.0);
    if (GetParam().rings) {
        EXPECT_GT(Playing(SoundNames::coin_fall), 1);
    } else {
        EXPECT_EQ(Playing(SoundNames::coin_fall), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Grounds, CoinLandings, ::testing::Values(Landing{"Ground", true}, Landing{"Untagged", false}),
                         [](const auto& param) { return std::string(param.param.tag); });

// A landed coin costs the physics nothing while it lies: out of the physics world, lying flat
// where it came to rest, until its flight at the usual time.
TEST_F(CoinsAndChest, ALandedCoinLeavesThePhysicsWorldUntilItFlies) {
    engine::Ref<Coin> coin = DropCoin({0.0f, 0.3f, 3.0f});
    // Read while the coin is still a moving body, so that landing must lower the count by exactly
    // one.
    const int bodiesFlying = BodiesInPhysics();
    Run(2.3);
    EXPECT_TRUE(coin->rb->isKinematic());
    EXPECT_FALSE(coin->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(BodiesInPhysics(), bodiesFlying - 1);
    EXPECT_NEAR(coin->transform().position().y, 0.035f, 0.01f) << "lying flat on the ground, not frozen mid-rock";
    const Vector3 lying = coin->transform().position();
    // Ten frames bring the time to about 2.47 s, still short of the flight, so the coin must not
    // have moved and has no spline yet.
    RunFrames(10);
    EXPECT_EQ(coin->transform().position(), lying);
    EXPECT_FALSE(coin->spline);
    Run(0.3);
    EXPECT_TRUE(coin->spline) << "flying to the chest after 2.5 s, as ever";
}

TEST_F(CoinsAndChest, AFlightRunsThroughOneOrTwoHighPointsSpinsAndShrinksBeforeItLands) {
    std::set<int> pathLengths;
    // The path is drawn at random, so several seeds are needed to meet both lengths; the set at
    // the end fails if either one never came up.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        Coin& coin = DropCoin({-1.5f, 0.3f, 3.0f});
        Run(2.5);
        const Vector3 lying = coin.transform().position();
        const Vector3 scale = coin.transform().localScale();
        RunFrames(1);  // the flight starts

        ASSERT_TRUE(coin.spline);
        const BezierSpline& path = *coin.spline;
        // The first and last points are the coin's resting place and the chest anchor. Three
        // points leave one in the middle and add 0.2 s to the flight, four leave two and add 0.4
        // s.
        const int middle = path.Count() - 2;
        pathLengths.insert(path.Count());
        EXPECT_NEAR(coin.bezierWalkerWith->travelTime, coin.travelTime + 0.2f * static_cast<float>(middle), 1e-5f);
        EXPECT_LT(glm::length(path.GetPointPosition(0) - lying), 0.01f);
        EXPECT_EQ(path.GetPointPosition(path.Count() - 1), Data::ChestAnchor->position());
        for (int i = 1; i <= middle; ++i) {
            const Vector3 point = path.GetPointPosition(i);
            EXPECT_GE(point.y, coin.minY);
            EXPECT_LE(point.y, coin.maxY);
            EXPECT_GE(point.x, std::min(lying.x, kChestAt.x));
            EXPECT_LE(point.x, std::max(lying.x, kChestAt.x));
            EXPECT_GE(point.z, std::min(lying.z, kChestAt.z));
            EXPECT_LE(point.z, std::max(lying.z, kChestAt.z));
        }
        EXPECT_TRUE(coin.rb->isKinematic());
        EXPECT_FALSE(coin.GetComponent<engine::Collider>()->enabled());
        EXPECT_TRUE(coin.isRotate);
        EXPECT_EQ(coin.axis, engine::kUp);
        EXPECT_GE(coin.angle, 5.0f);
        EXPECT_LE(coin.angle, 10.0f);

        // Read anew for each seed, because the coins of the earlier rounds stay in the balance.
        const int balance = Balance();
        // Even the shortest flight lasts travelTime + 0.2 s, so the coin is still in the air here
        // and can be measured. The next 0.5 s go past the longest, travelTime + 0.4 s, after which
        // the coin is no longer touched.
        Run(coin.travelTime + 0.05);
        EXPECT_EQ(Balance(), balance) << "still on its way";
        EXPECT_NEAR(coin.transform().localScale().x, scale.x / 1.2f, 1e-4f);
        Run(0.5);
        EXPECT_EQ(Balance(), balance + 1);
    }
    EXPECT_EQ(pathLengths, (std::set<int>{3, 4}));
}

}  // namespace
}  // namespace Korvane
