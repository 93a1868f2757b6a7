/*
 * Turns a table of labels and GameController methods into a column of buttons on a small panel.
 * The table's length sets both the number of buttons and the panel's height, so a new control
 * needs only a new entry. A press goes through the shared controller reference to the method of
 * its entry.
 */
#include "game/scene/DebugPanelBuilder.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameController.h"
#include "game/scene/UiKit.h"
#include "game/shared/Controllers.h"
#include "game/ui/DebugPanelToggle.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;

// The label serves as both the button's text and its object's name. The method must take no
// arguments and return nothing.
struct DebugControl {
    const char* label;
    void (GameController::*press)();
};

constexpr DebugControl kControls[] = {
    {"Slow lift", &GameController::Button1},        {"Fast lift", &GameController::Button2},
    {"Steered carry", &GameController::Button3},    {"Add cubes", &GameController::ButtonAddCubes},
    {"No sleep", &GameController::NoSleep},
};

using namespace UiKit::Anchors;
constexpr Vector2 kButtonSize{260.0f, 80.0f};
constexpr float kTitleHeight = 64.0f;
constexpr float kGap = 16.0f;
constexpr float kRowStep = kButtonSize.y + kGap;
constexpr float kMargin = 20.0f;

const engine::Color kPanelColor{0.05f, 0.08f, 0.2f, 0.7f};
const engine::Color kButtonColor = engine::ColorFromHex(0x3B4A7A);
const engine::Color kText{1.0f};

std::string Rounded() { return std::string(engine::Sprites::kRoundedPanel); }

void AddControl(GameObject& panel, const DebugControl& control, int row) {
    engine::Scene& scene = panel.scene();
    // Offsets run down from the panel's top edge, below the title: row 0 is at -64, row 1 at -160
    // and row 4 at -448.
    const Vector2 at{0.0f, -kTitleHeight - kRowStep * static_cast<float>(row)};
    GameObject& object = UiKit::Node(scene, panel.transform(), control.label, kTopCentre, at, kButtonSize);
    UiKit::AddImage(object, Rounded(), kButtonColor, true);
    auto& button = object.AddComponent<engine::Button>();
    // Captures only the method and looks the controller up at each press, so the panel can be
    // built before a controller is set. A press without one does nothing.
    button.onClick.Add(&button, [press = control.press] {
        if (Controllers::Game) (Controllers::Game.get()->*press)();
    });
    GameObject& text = UiKit::Fill(scene, object.transform(), "Text");
    UiKit::AddLabel(text, control.label, 36.0f, kText);
}

}  // namespace

GameObject& BuildDebugPanel(engine::Transform& hud, bool shown) {
    engine::Scene& scene = hud.gameObject().scene();
    constexpr int rows = static_cast<int>(std::size(kControls));
    // The last row needs no gap below it, so that is swapped for the margin. Five rows give 64 +
    // 96 x 5 - 16 + 20 = 548 high and 260 + 2 x 20 = 300 wide.
    const Vector2 size{kButtonSize.x + 2.0f * kMargin, kTitleHeight + kRowStep * rows - kGap + kMargin};
    GameObject& panel = UiKit::Node(scene, hud, "DebugPanel", kBottomLeft, {24.0f, 24.0f}, size);
    UiKit::AddImage(panel, Rounded(), kPanelColor, true);
    GameObject& title = UiKit::Node(scene, panel.transform(), "Title", kTopCentre, {0.0f, -8.0f}, {kButtonSize.x, 52.0f});
    UiKit::AddLabel(title, "DEBUG", 30.0f, engine::Color{1.0f, 1.0f, 1.0f, 0.7f});
    for (int row = 0; row < rows; ++row) AddControl(panel, kControls[row], row);
    panel.SetActive(shown);

    // Hangs beside the panel and not inside it: as a child it would be switched off together with
    // the panel and could not bring it back.
    scene.CreateObject("DebugPanelToggle", &hud).AddComponent<DebugPanelToggle>().panel = &panel;
    return panel;
}

}  // namespace Korvane
