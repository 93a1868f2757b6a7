/*
 * Plays a coin multiplier on a virtual clock and checks its value, label, bar, colour and bursts.
 * A boost raises the value and refills the bar; time drains the bar, and each time it runs empty
 * the value falls by one. The shared rig builds the multiplier in the fixture's scene, and RunTo
 * moves that scene to a given moment. Most tests have no game at all; the pause test adds one that
 * holds only the state.
 */
#include "game/economy/MultiplierController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"
#include "tests/game/economy/MultiplierRig.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

// The game's state and nothing else, for what reads whether the game is paused.
class StateOnlyGame : public GameStateHolder {
public:
    void Awake() override { current = this; }
    // Resuming returns to lastGameState and not to a fixed state, so a pause taken during Run ends
    // in Run.
    void Pause(bool value) override { SetGameState(value ? TypeGameState::Pause : lastGameState); }
};

class MultiplierControllerTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::InstallTuning(); }
    // The game state is static and outlives the scene, so it is reset here to keep a Run or Pause
    // from reaching the next test.
    void TearDown() override { GameStateHolder::Reset(); }

    GameStateHolder& MakeGame() {
        GameStateHolder* game = nullptr;
        {
            // The build scope closes before the state is set, so Run is given to a game that is
            // already built.
            engine::Scene::BuildScope build(scene);
            game = &scene.CreateObject("Game").AddComponent<StateOnlyGame>();
        }
        GameStateHolder::SetGameState(TypeGameState::Run);
        return *game;
    }

    MultiplierController& Make() { return testing::MakeMultiplier(scene, poof); }

    int Poofs() const {
        int count = 0;
        // The burst template builds an empty object, so a burst can be recognised only by the
        // template's name.
        for (const auto& object : scene.objects()) count += object->name() == "Poof" ? 1 : 0;
        return count;
    }

    // Frames until the clock reads `time`, to the nearest frame.
    void RunTo(double time) { clock.Run(time - clock.now()); }

    engine::Scene scene;
    engine::Prefab poof{"Poof", [](engine::GameObject&) {}};
    const std::vector<engine::Color> colors = testing::MultiplierColors();
    // Takes the scene by reference, so it has to be declared after it: members are built in the
    // order of declaration.
    testsupport::VirtualClock clock{scene};
};

TEST_F(MultiplierControllerTest, WakesAtZeroWithAnEmptyBar) {
    MultiplierController& multiplier = Make();

    EXPECT_EQ(multiplier.Multiplier(), 0);
    EXPECT_EQ(multiplier.uiTextIndicator->text(), "x1");  // what the next merge will count
    EXPECT_EQ(multiplier.uiIndicator->fillAmount(), 0.0f);
    EXPECT_EQ(multiplier.uiTextIndicator->color(), colors[0]);
}

TEST_F(MultiplierControllerTest, ABoostRaisesTheValueFillsTheBarBurstsAndShakesBack) {
    MultiplierController& multiplier = Make();

    multiplier.CoinMultiplierBoost();

    // The label reads "x1" at the value 1 just as it did at 0. Only the colour, entry 1 instead of
    // entry 0, shows here that the value rose.
    EXPECT_EQ(multiplier.uiTextIndicator->text(), "x1");
    EXPECT_EQ(multiplier.uiTextIndicator->color(), colors[1]);
    EXPECT_EQ(multiplier.uiIndicator->fillAmount(), 1.0f);
    EXPECT_EQ(Poofs(), 1);
    RunTo(0.1);
    // At 0.1 s the shake is under way; by 0.5 s the label must be back at exactly its own scale of
    // 1.5, not at 1.
    EXPECT_NE(multiplier.uiTextIndicator->transform().localScale(), engine::Vector3{1.5f});
    RunTo(0.5);
    EXPECT_EQ(multiplier.uiTextIndicator->transform().localScale(), engine::Vector3{1.5f});
}

TEST_F(MultiplierControllerTest, ABoostAtTheMaximumKeepsTheValueWithoutABurst) {
    testsupport::Tuning().maxCoinsMultiplier = 2;
    MultiplierController& multiplier = Make();
    multiplier.CoinMultiplierBoost();
    multiplier.CoinMultiplierBoost();
    // Half a second drains 0.5 x 0.7 = 0.35 of the bar, so the full bar after the third boost
    // proves a refill.
    RunTo(0.5);

    multiplier.CoinMultiplierBoost();

    EXPECT_EQ(multiplier.Multiplier(), 2);
    EXPECT_EQ(multiplier.uiIndicator->fillAmount(), 1.0f);
    // Two bursts for the two boosts that raised the value, none for the one that met the maximum.
    EXPECT_EQ(Poofs(), 2);
}

TEST_F(MultiplierControllerTest, LeftAloneItFallsOneStepEveryEmptyBar) {
    MultiplierController& multiplier = Make();
    for (int i = 0; i < 3; ++i) multiplier.CoinMultiplierBoost();

    // The bar empties in 1 / 0.7 s.
    const struct {
        double at;
        const char* text;
    } steps[] = {{1.40, "x3"}, {1.45, "x2"}, {2.84, "x2"}, {2.89, "x1"}, {4.26, "x1"}, {4.31, "x1"}, {8.0, "x1"}};
    // The moments lie in pairs just before and after each empty bar, at about 1.43, 2.86 and 4.29
    // s. The third fall goes from 1 to 0, where the label keeps "x1", and the check at 8 s shows
    // that it goes no lower.
    for (const auto& step : steps) {
        RunTo(step.at);
        EXPECT_EQ(multiplier.uiTextIndicator->text(), step.text) << "at " << step.at << " s";
    }
    EXPECT_EQ(multiplier.Multiplier(), 0);
    EXPECT_EQ(multiplier.uiIndicator->fillAmount(), 0.0f);
}

// Time in a menu, a window or the mosaic costs nothing; back on the board the bar drains again.
TEST_F(MultiplierControllerTest, ThePauseHoldsTheValueAndTheBarUntilTheGameRuns) {
    GameStateHolder& game = MakeGame();
    MultiplierController& multiplier = Make();
    for (int i = 0; i < 5; ++i) multiplier.CoinMultiplierBoost();
    RunTo(0.5);
    const float fill = multiplier.Fill();

    game.Pause(true);
    // Ten seconds would empty the bar about seven times over, yet the fill must stay exactly the
    // same, not just close.
    RunTo(10.5);
    EXPECT_EQ(multiplier.uiTextIndicator->text(), "x5");
    EXPECT_EQ(multiplier.Fill(), fill);

    game.Pause(false);
    // Only half a second has run since the pause, so the bar is lower, at about 0.30, but not yet
    // empty.
    RunTo(11.0);
    EXPECT_LT(multiplier.Fill(), fill);
    RunTo(12.0);  // the rest of the bar, 0.65 / 0.7 s
    EXPECT_EQ(multiplier.uiTextIndicator->text(), "x4");
}

TEST_F(MultiplierControllerTest, ValuesBeyondTheColourTableTakeTheFirstColour) {
    // The maximum is raised so that the limit met below is the one of the colours, not the one of
    // the value.
    testsupport::Tuning().maxCoinsMultiplier = 25;
    MultiplierController& multiplier = Make();

    for (int i = 0; i < 22; ++i) multiplier.CoinMultiplierBoost();
    EXPECT_EQ(multiplier.GetColorMultiplier(), colors[22]);
    multiplier.CoinMultiplierBoost();
    // The rig's list has 26 entries, so entry 23 exists, but the controller still falls back to
    // the first colour. The limit is therefore not the length of the list, and the value itself
    // goes on to 23.
    EXPECT_EQ(multiplier.GetColorMultiplier(), colors[0]);
    EXPECT_EQ(multiplier.uiTextIndicator->text(), "x23");
}

}  // namespace
}  // namespace Korvane
