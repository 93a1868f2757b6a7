/*
 * Leads the box from its first appearance through waiting and full to open, and checks what taps,
 * pauses and payment do on the way. BringTo starts the box's own routine, lets time pass and then
 * activates and taps it, so each state is reached through the ones before it. Taps go through the
 * camera and the scripted input, and the box's events land in one list in the order they come. The
 * loot tests call the box directly and need none of these states.
 */
#include "game/economy/PandorasBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundNames.h"
#include "game/economy/Inventory.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/flow/GameController.h"
#include "game/shared/GameSettings.h"
#include "game/scene/PandorasBoxBuilder.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

using State = PandorasBox::TypeState;
using Pellimor::SoundNames;

// The box as the scene builds it, under a camera that looks down at it, in a running game that
// notes the box's events in order.
class BoxOfSurprises : public testing::EconomyScene {
protected:
    BoxOfSurprises() {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0.0f, 8.0f, -3.0f});
        eye.transform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<engine::Camera>();
        scene.CreateObject("GameController").AddComponent<GameController>();
        // The only opening effect is an empty prefab, set before the box is built, so opening
        // makes a burst with nothing in it.
        testsupport::Tuning().boxOpenEffectTemplates = {&engine::Prefab::Register({"TestBurst", [](engine::GameObject&) {}})};
        engine::GameObject& object = scene.CreateObject("PandorasBox");
        box = &BuildPandorasBox(object);
    }

    void SetUp() override {
        // One frame passes before the state is set, so nothing the controller does in that frame
        // can replace Run.
        RunFrames(1);
        GameController::SetGameState(TypeGameState::Run);
        Controllers::Events->ChestIsOpen.Add(this, [this] { events.push_back("open"); });
        Controllers::Events->ChangedCoins.Add(this, [this](std::string text) { events.push_back("coins " + text); });
        Controllers::Events->ChestIsEmpty.Add(this, [this] {
            events.push_back("empty");
            paid = box->coinsPaid;  // read while the box is there: it goes right after
        });
    }

    // Show, Idle, Full and Open are passed in this order. The 1.1 s outlast the growing,
    // Activation turns a waiting box into a full one, and only a tap then opens it, so asking for
    // Open has already used up one tap.
    void BringTo(State state) {
        box->StartRoutine(box->Show());
        if (state == State::Show) {
            Run(0.7);  // half grown, so a tap can reach it
            return;
        }
        Run(1.1);
        if (state == State::Idle) return;
        box->Activation();
        if (state == State::Open) TapBox();
    }
    void TapBox() {
        // The tap lands where the camera sees the box, so it has to find the box on the screen as
        // a player's finger would. The call returns once the scripted input is played out.
        const engine::Vector3 at = camera->WorldToScreenPoint(box->transform().position());
        input.Tap({at.x, at.y});
        RunUntilInputDone();
    }
    int Count(const std::string& event) const { return static_cast<int>(std::ranges::count(events, event)); }

    engine::Camera* camera = nullptr;
    // Must not be used after the "empty" event has been handled, because the box is removed from
    // the scene right after it.
    PandorasBox* box = nullptr;
    int paid = 0;
    std::vector<std::string> events;
};

struct StateCase {
    State state;
    // Speaks of the tap the test itself makes. In the Open row the box was opened by the tap in
    // BringTo, so a further one must change nothing.
    bool tapOpens;
    bool additionPlays;
};

class BoxInEveryState : public BoxOfSurprises, public ::testing::WithParamInterface<StateCase> {};

TEST_P(BoxInEveryState, OnlyTheFirstTapWhileFullOpensAndOnlyAWaitingBoxGulps) {
    const StateCase& c = GetParam();
    BringTo(c.state);
    const State before = box->state;

    box->AnimAddItem();
    // Read straight after the call, before a frame can use the trigger up.
    EXPECT_EQ(box->anim->IsTriggerSet(Constants::AddItemAnimName), c.additionPlays);
    TapBox();
    EXPECT_EQ(box->state, c.tapOpens ? State::Open : before);
    Run(2.0);
    // The Open row has had two taps by now and must still count one opening. The two seconds leave
    // time for the event, which comes some time after the tap.
    EXPECT_EQ(Count("open"), c.state == State::Full || c.state == State::Open ? 1 : 0) << "one opening, however many taps";
}

INSTANTIATE_TEST_SUITE_P(States, BoxInEveryState,
                         ::testing::Values(StateCase{State::Show, false, false}, StateCase{State::Idle, false, true},
                                           StateCase{State::Full, true, false}, StateCase{State::Open, false, false}));

TEST_F(BoxOfSurprises, AFullBoxGlowsAndOpeningChargesThePriceAfterTheBurst) {
    const int price = Data::GameSettings->pandorasBoxPrice;
    // The 250 on top shows that the price is subtracted and the balance not simply emptied.
    Data::Inventory->Coins = price + 250;
    BringTo(State::Full);
    EXPECT_TRUE(box->effect->activeSelf());
    EXPECT_TRUE(box->tapZone->activeSelf());
    EXPECT_EQ(Playing(SoundNames::special_cube_ready), 1);

    TapBox();
    // Checked before more time passes: the tap zone goes off with the tap itself, not with the
    // later burst.
    EXPECT_FALSE(box->tapZone->activeSelf());
    Run(2.0);
    EXPECT_EQ(Playing(SoundNames::special_cube_activate), 1);
    EXPECT_EQ(Data::Inventory->Coins, 250) << "what was saved beyond the price stays";
    EXPECT_EQ(paid, price);
    // The order matters: the box reports open, then the coins are charged, then it reports empty.
    // The "coins 0" is the signal of a spending, not the balance, which is 250.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "coins 0", "empty"}));
    EXPECT_EQ(scene.Find("PandorasBox"), nullptr) << "the box is gone";
}

TEST_F(BoxOfSurprises, APauseDuringTheJumpHoldsTheBurstUntilTheGameResumes) {
    Data::Inventory->Coins = 40;
    BringTo(State::Open);
    // Far enough for the opening to have begun, but still ahead of the burst, so no event has come
    // when the pause starts.
    Run(0.3);
    GameController::SetGameState(TypeGameState::Pause);
    // Much longer than the rest of the jump. If the routine kept counting in a pause, the events
    // would be in the list by now.
    Run(3.0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Data::Inventory->Coins, 40);

    GameController::SetGameState(TypeGameState::Run);
    // Stops at 0.3 s after the resume, just short of the burst at 0.35 s; the second step goes
    // past it.
    Run(0.3);
    EXPECT_EQ(Count("open"), 0) << "the burst comes 0.35 s after the game resumes";
    Run(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "coins 0", "empty"}));
}

struct LootCase {
    int record;
    std::set<int> numbers;  // every number the loot can take
};

class BoxLoot : public BoxOfSurprises, public ::testing::WithParamInterface<LootCase> {};

TEST_P(BoxLoot, IsTwoOrThreePowersOfTwoThatMergeWithTheBoard) {
    const LootCase& c = GetParam();
    // The record is put in through JSON, the form the asset uses, which replaces all the
    // statistics at once.
    Data::Inventory->Statistics = nlohmann::json{{"recordBreakingCube", c.record}};
    std::set<int> seen;
    std::set<std::size_t> counts;
    // So many draws make it practically certain that each possible number and both sizes turn up,
    // so the sets can be compared exactly. The sizes also show that each call replaces the loot
    // and does not add to it.
    for (int draw = 0; draw < 300; ++draw) {
        box->SetLootInBox();
        counts.insert(box->loots.size());
        seen.insert(box->loots.begin(), box->loots.end());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3}));
    EXPECT_EQ(seen, c.numbers);
}

TEST_F(BoxOfSurprises, LootCubesFallOneAboveAnotherNeverInsideEachOther) {
    box->loots = {64, 32, 64};
    std::vector<engine::Vector3> drops;
    // The box hands each cube's number and place to the caller's function, so the places can be
    // checked without making cubes.
    box->CreateLoot([&](int, engine::Vector3 at) { drops.push_back(at); });
    // Has to stop the test on a wrong count, since the loop below reads the places by index.
    ASSERT_EQ(drops.size(), 3u);
    const float spacing = Data::GameSettings->pandorasBoxLootSpacing;
    EXPECT_GT(spacing, 1.0f);
    for (std::size_t i = 1; i < drops.size(); ++i) EXPECT_FLOAT_EQ(drops[i].y - drops[i - 1].y, spacing);
}

// The highest number is a quarter of the record: 16 gives 4 and 2048 gives 512. A quarter of 4
// would be 1, but the loot does not go below 2. At 2048 it does not reach down to 2 either and
// ends at 16.
INSTANTIATE_TEST_SUITE_P(Records, BoxLoot,
                         ::testing::Values(LootCase{4, {2}}, LootCase{16, {2, 4}},
                                           LootCase{2048, {16, 32, 64, 128, 256, 512}}));

}  // namespace
}  // namespace Korvane
