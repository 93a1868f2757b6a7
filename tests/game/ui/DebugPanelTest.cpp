/*
 * Drives the debug panel with key presses and taps and checks what each reaches. F1 switches the
 * panel's visibility, and its buttons write overrides into the shared session state or set the
 * application's sleep timeout. The tuned game settings serve as the fallback and must come through
 * unchanged. Hit tests then check that the panel also catches presses that miss its buttons.
 */
#include "game/scene/DebugPanelBuilder.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameController.h"
#include "game/scene/UiKit.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/economy/EconomyScene.h"

namespace Korvane {
namespace {

class DebugPanelTest : public testing::EconomyScene {
protected:
    // The shown flag sets whether the panel starts visible: the F1 test starts it hidden, the
    // others need it open to tap and hit test it.
    engine::GameObject& Build(bool shown) {
        engine::Scene::BuildScope build(scene);
        scene.CreateObject("Game").AddComponent<GameController>();
        engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
        return BuildDebugPanel(UiKit::Fill(scene, canvas.transform(), "Hud").transform(), shown);
    }
    const engine::RectTransform& Element(std::string_view name) const {
        return *scene.Find(name)->GetComponent<engine::RectTransform>();
    }
};

TEST_F(DebugPanelTest, F1ShowsAndHidesThePanelAtAnyTime) {
    engine::GameObject& panel = Build(false);
    RunFrames(1);
    EXPECT_FALSE(panel.activeSelf());

    input.PressKey(engine::Key::F1);
    RunUntilInputDone();
    EXPECT_TRUE(panel.activeSelf());

    // The second press comes while the game is paused, so the key has to work outside normal play
    // too.
    GameController::SetGameState(TypeGameState::Pause);
    input.PressKey(engine::Key::F1);
    RunUntilInputDone();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(DebugPanelTest, EachButtonCallsItsDebugControl) {
    const struct {
        const char* button;
        bool alternativePhysics;
        float catchedMoveYSpeed;
        int sleepTimeout;
    } cases[] = {
        {"Slow lift", false, 2.0f, 30},
        {"Fast lift", false, 7.5f, 30},
        {"Steered carry", true, 1.0f, 30},
        {"No sleep", false, 1.0f, engine::Application::kNeverSleep},
    };
    Build(true);
    // This is a copy, not a reference, so a button that wrote into the settings themselves would
    // show up as a difference below.
    const GameSettings tuned = *Data::GameSettings;
    SessionState& session = Data::Session;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Session and timeout outlive each tap, so every round starts from the same values.
        // Without this, the 7.5 left by "Fast lift" would still be there when "Steered carry"
        // expects 1.0.
        session.alternativePhysics = false;
        session.catchedMoveYSpeed = 1.0f;
        engine::Application::SetSleepTimeout(30);

        Tap(Element(c.button));

        EXPECT_EQ(session.AlternativePhysics(*Data::GameSettings), c.alternativePhysics);
        EXPECT_FLOAT_EQ(session.CatchedMoveYSpeed(*Data::GameSettings), c.catchedMoveYSpeed);
        EXPECT_FLOAT_EQ(Data::GameSettings->catchedMoveYSpeed, tuned.catchedMoveYSpeed) << "the tuning stays";
        EXPECT_EQ(Data::GameSettings->alternativePhysics, tuned.alternativePhysics);
        EXPECT_EQ(engine::Application::sleepTimeout(), c.sleepTimeout);
    }
}

// Presses on the buttons and in the gaps between them stay on the panel, away from the board.
TEST_F(DebugPanelTest, ThePanelTakesEveryPressOnIt) {
    engine::GameObject& panel = Build(true);
    RunFrames(1);
    const engine::Rect upper = Element("Slow lift").screenRect();
    const engine::Rect lower = Element("Fast lift").screenRect();
    ASSERT_GT(upper.min().y, lower.max().y);
    // Y grows upwards here, so the gap runs from the lower button's top edge to the upper button's
    // bottom edge, and the point is halfway between. The assertion above makes sure there is a gap
    // at all.
    const engine::Vector2 gap{upper.center().x, (upper.min().y + lower.max().y) * 0.5f};

    for (const engine::Vector2 at : {upper.center(), gap}) {
        const engine::Graphic* hit = engine::UiHitTest(at);
        ASSERT_NE(hit, nullptr);
        // A press may land on the panel's own graphic or on a direct child such as a button.
        // Anything else would mean it had passed through to what lies behind.
        EXPECT_TRUE(&hit->gameObject() == &panel || hit->transform().parent() == &panel.transform());
    }
}

}  // namespace
}  // namespace Korvane
