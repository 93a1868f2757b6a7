/*
 * Plays the box through its whole cycle: it appears once there are coins, fills, is opened by a
 * tap and comes back after a delay. Tests write the coin balance directly and let the clock run so
 * that the spawner reacts to the change. Taps go through the real camera and a scripted input, so
 * the box must be in view to be hit. Opening takes the price from the balance and drops cubes onto
 * the level.
 */
#include "game/board/PandorasBoxSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/board/Level.h"
#include "game/economy/Inventory.h"
#include "game/economy/PandorasBox.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/scene/PandorasBoxBuilder.h"
#include "tests/game/board/BoardScene.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

using BoxState = PandorasBox::TypeState;

// The box spawner of the scene on a board with a level to drop the loot on, seen by a camera that
// taps go through.
class BoxSpawner : public testing::BoardScene {
protected:
    // The screen size and the camera are set up first, since a tap turns a world position into a
    // screen position through both. The single frame at the end lets the spawner start with an
    // empty balance.
    BoxSpawner() {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::SetBackend(&input);
        testsupport::Tuning().boxOpenEffectTemplates = {&burst};
        {
            engine::Scene::BuildScope build(scene);
            engine::GameObject& eye = scene.CreateObject("Main Camera");
            eye.SetTag("MainCamera");
            eye.transform().SetPosition({0.0f, 17.0f, -3.0f});
            eye.transform().LookAt({0.0f, 0.0f, 5.2f});
            camera = &eye.AddComponent<engine::Camera>();
            BuildPandorasBoxSpawner(scene);
        }
        spawner = scene.Find("PandorasBoxSpawner")->GetComponent<PandorasBoxSpawner>();
        RunFrames(1);
    }
    // The backend is a game-wide pointer to a member of this fixture, so it has to be cleared
    // before that member is destroyed.
    ~BoxSpawner() override { engine::Input::SetBackend(nullptr); }

    void TapBox() {
        // Aims above the box's origin, at its upper part.
        const engine::Vector3 top = spawner->box->transform().position() + engine::Vector3{0.0f, 0.45f, 0.0f};
        const engine::Vector3 at = camera->WorldToScreenPoint(top);
        input.Tap({at.x, at.y});
        while (!input.done()) RunFrames(1);
    }
    // Returns a reference, so a test assigns the balance in place, just as if coins had been
    // earned or spent.
    int& Coins() { return Data::Inventory->Coins; }

    engine::Prefab burst{"Burst", [](engine::GameObject&) {}};
    engine::InputScript input;
    engine::Camera* camera = nullptr;
    PandorasBoxSpawner* spawner = nullptr;
};

TEST_F(BoxSpawner, ABoxComesWithTheFirstCoinsFillsAtItsPriceAndDropsItsLootWhenOpened) {
    const GameSettings& settings = *Data::GameSettings;
    // One coin short of the amount that brings the box.
    Coins() = settings.pandorasBoxShowCoins - 1;
    Run(1.0);
    EXPECT_FALSE(spawner->box);
    Coins() = settings.pandorasBoxShowCoins;
    Run(1.2);
    ASSERT_TRUE(spawner->box);
    EXPECT_EQ(spawner->box->state, BoxState::Idle);

    // The price fills the box and 75 coins are left over. Opening takes only the price, so the
    // balance ends at the show amount plus 75.
    Coins() = settings.pandorasBoxShowCoins + settings.pandorasBoxPrice + 75;
    Run(0.3);
    EXPECT_EQ(spawner->box->state, BoxState::Idle) << "the last coin's gulp plays first";
    Run(0.5);
    ASSERT_EQ(spawner->box->state, BoxState::Full);

    TapBox();
    Run(1.5);
    EXPECT_FALSE(spawner->box);
    EXPECT_EQ(Coins(), settings.pandorasBoxShowCoins + 75) << "what was there before the box stays";
    EXPECT_EQ(Data::Inventory->BoxCoins, 0);
    EXPECT_EQ(spawner->opened, 1);
    EXPECT_EQ(spawner->pricesPaid, std::vector<int>{settings.pandorasBoxPrice});
    ASSERT_GE(spawner->lootCubes.size(), 2u);
    for (const auto& loot : spawner->lootCubes) {
        ASSERT_TRUE(loot);
        EXPECT_EQ(loot->number, 2) << "the first record, 5, halved at least twice";
        // The loot belongs to the level's own list, so it takes part in merges like other cubes.
        EXPECT_NE(std::ranges::find(level->cubes(), loot), level->cubes().end());
    }
}

TEST_F(BoxSpawner, TheNextBoxWaitsOutThePause) {
    Coins() = Data::GameSettings->pandorasBoxPrice;
    Run(2.0);
    ASSERT_EQ(spawner->box->state, BoxState::Full);
    TapBox();
    Run(1.5);  // opened about 0.35 s ago
    // Opening used up the balance. With enough coins for a box again, the delay is all that can
    // hold the next one back.
    Coins() = Data::GameSettings->pandorasBoxShowCoins;
    // With 0.35 s already gone, this stops about 0.65 s before the delay ends. The further second
    // below passes it by about 0.35 s.
    Run(Data::GameSettings->pandorasBoxRespawnDelay - 1.0);
    EXPECT_FALSE(spawner->box);
    Run(1.0);
    EXPECT_TRUE(spawner->box);
}

// Savings neither fill a box nor go into it: each box fills from the coins earned while it waits.
TEST_F(BoxSpawner, ASavedBalanceStaysTheBoxFillsFromNewCoins) {
    const GameSettings& settings = *Data::GameSettings;
    Coins() = settings.pandorasBoxPrice;
    Run(2.0);
    TapBox();
    Run(1.5);
    Coins() = 10 * settings.pandorasBoxPrice;  // a big grant after the opening, before the next box
    Run(settings.pandorasBoxRespawnDelay + 2.0);
    ASSERT_TRUE(spawner->box);
    EXPECT_EQ(spawner->box->state, BoxState::Idle);
    EXPECT_EQ(Data::Inventory->BoxCoins, 0);

    // One coin less than the price must leave the box idle, even with ten times the price in
    // savings. The single coin that follows fills it.
    Coins() += settings.pandorasBoxPrice - 1;
    Run(2.0);
    EXPECT_EQ(spawner->box->state, BoxState::Idle);
    Coins() += 1;
    Run(2.0);
    ASSERT_EQ(spawner->box->state, BoxState::Full);
    TapBox();
    Run(1.5);
    // The new coins, one price in all, paid for the box, so the grant of ten prices is whole
    // again.
    EXPECT_EQ(Coins(), 10 * settings.pandorasBoxPrice);
    EXPECT_EQ(spawner->pricesPaid, (std::vector<int>{settings.pandorasBoxPrice, settings.pandorasBoxPrice}));
}

// A cube dropped on the box does not stay there: the box stays in sight and free to tap.
TEST_F(BoxSpawner, ACubeDroppedOnTheBoxSlidesOff) {
    Coins() = Data::GameSettings->pandorasBoxShowCoins;
    Run(1.2);
    ASSERT_TRUE(spawner->box);
    const engine::Vector3 box = spawner->box->transform().position();
    // Starts just above the box and 0.1 off its centre.
    Cube3D* cube = Place({{4, box + engine::Vector3{0.1f, 1.05f, 0.0f}}}).front();
    Run(3.0);
    const engine::Vector3 at = cube->transform().position();
    EXPECT_LT(at.y, box.y + 0.5f) << "still on the box";
    // Measured along the floor alone, since the height is checked above: the cube has to end up
    // beside the box.
    EXPECT_GT(glm::length(engine::Vector2{at.x - box.x, at.z - box.z}), 0.9f);
}

}  // namespace
}  // namespace Korvane
