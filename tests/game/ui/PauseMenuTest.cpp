/*
 * Walks the pause menu and the settings panel through their ways in and out and checks after each
 * step which one shows and whether the game is paused. Esc acts on the topmost layer: it closes
 * the reset question, then the settings, then the menu, and over a running board it opens the
 * menu. Settings opened from the menu take its place and hand back to it, and the pause holds
 * throughout. Only leaving the menu itself returns the game to Run.
 */
#include "game/ui/PauseMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/scene/PauseMenuBuilder.h"
#include "game/scene/SettingsPanelBuilder.h"
#include "game/scene/UiKit.h"
#include "game/ui/SettingsPanel.h"
#include "tests/game/economy/EconomyScene.h"

namespace Korvane {
namespace {

// The playing screen's settings panel and pause menu over a running game, driven by Esc and taps.
class PauseMenuTest : public testing::EconomyScene {
protected:
    PauseMenuTest() {
        {
            engine::Scene::BuildScope build(scene);
            MakeGame();
            engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
            engine::Transform& hud = UiKit::Fill(scene, canvas.transform(), "Hud").transform();
            panel = &BuildSettingsPanel(hud);
            // The menu is handed the settings panel it opens, so the panel has to be built first.
            menu = &BuildPauseMenu(hud, *panel);
        }
        RunFrames(1);
        GameController::SetGameState(TypeGameState::Run);
    }

    void Esc() {
        input.PressKey(engine::Key::Escape);
        RunUntilInputDone();
    }
    void TapMenu(std::string_view button) {
        // The search starts at the menu's own Panel node, so a button of the same name elsewhere
        // on the HUD cannot be tapped by mistake.
        Tap(*menu->menu->transform().Find("Panel")->Find(button)->GetComponent<engine::RectTransform>());
    }
    bool Paused() const { return GameController::GameState() == TypeGameState::Pause; }
    bool Shown() const { return menu->menu->activeSelf(); }

    SettingsPanel* panel = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, EscPausesTheBoardUnderTheMenuAndEachWayOutResumesIt) {
    const struct {
        const char* way;
        std::function<void()> out;
    } ways[] = {{"Esc", [this] { Esc(); }},
                {"Resume", [this] { TapMenu("Resume"); }},
                {"veil", [this] {
                     // This point near the screen's corner lies outside the menu's panel, so the
                     // tap lands on the veil.
                     input.Tap({60.0f, 60.0f});
                     RunUntilInputDone();
                 }}};
    for (const auto& w : ways) {
        // Every round relies on the one before having ended in a running game with the menu
        // closed. A way out that failed to resume would also break the next opening.
        Esc();
        EXPECT_TRUE(Shown()) << w.way;
        EXPECT_TRUE(Paused()) << w.way;

        w.out();
        EXPECT_FALSE(Shown()) << w.way;
        EXPECT_FALSE(Paused()) << w.way;
    }
}

TEST_F(PauseMenuTest, EscLeavesABoardPausedByACardOrAWindowAlone) {
    // The pause is set directly, with no menu behind it, as another window would do. Esc must
    // neither put the menu on top nor lift a pause the menu did not set.
    GameController::SetGameState(TypeGameState::Pause);
    Esc();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Paused());
}

// The menu's Settings button and the gear where the playing screen has its own both lead there,
// and every way out of the settings comes back to the menu over the still paused board.
TEST_F(PauseMenuTest, SettingsOpenedFromTheMenuReplaceItAndEveryWayOutComesBackToIt) {
    const struct {
        const char* way;
        std::function<void()> out;
    } outs[] = {{"Esc", [this] { Esc(); }},
                {"tap beside the panel", [this] {
                     input.Tap({60.0f, 60.0f});
                     RunUntilInputDone();
                 }}};
    // Two ways in times two ways out give four rounds, each starting from and ending in a running
    // game.
    for (const char* button : {"Settings", "Gear"}) {
        for (const auto& o : outs) {
            Esc();
            if (std::string_view(button) == "Gear") {
                // The gear hangs directly under the menu's root, not inside its Panel node, so
                // TapMenu would not find it.
                Tap(*menu->menu->transform().Find("Gear")->GetComponent<engine::RectTransform>());
            } else {
                TapMenu(button);
            }
            EXPECT_FALSE(Shown()) << button;
            EXPECT_TRUE(panel->isActive) << button;
            EXPECT_TRUE(Paused()) << button;

            o.out();
            // The way out gets one more frame before the checks, which look at the panel and the
            // menu together.
            RunFrames(1);
            EXPECT_FALSE(panel->isActive) << button << " " << o.way;
            EXPECT_TRUE(Shown()) << button << " " << o.way;
            EXPECT_TRUE(Paused()) << button << " " << o.way;

            // A last Esc shows that the menu that came back is a working one: it closes and
            // resumes as if the settings had never been opened.
            Esc();
            EXPECT_FALSE(Shown()) << button << " " << o.way;
            EXPECT_FALSE(Paused()) << button << " " << o.way;
        }
    }
}

TEST_F(PauseMenuTest, EscStepsBackOutOfTheResetQuestionBeforeTheSettings) {
    Esc();
    TapMenu("Settings");
    Tap(*scene.Find("ResetButton")->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(panel->resetQuestion->activeSelf());

    // The first Esc answers only the question, and the settings stay open beneath it. The second
    // closes the settings and brings back the menu, with the game paused all the while.
    Esc();
    EXPECT_FALSE(panel->resetQuestion->activeSelf());
    EXPECT_TRUE(panel->isActive);
    EXPECT_TRUE(Paused());

    Esc();
    EXPECT_FALSE(panel->isActive);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Paused());
}

}  // namespace
}  // namespace Korvane
