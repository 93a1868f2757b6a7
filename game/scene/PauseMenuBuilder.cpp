/*
 * Builds the pause menu as a tree of UI objects and wires its clicks to PauseMenu. The component
 * sits on a full-screen root that stays active, while the veil, panel and buttons hang under a
 * child that starts switched off. The statistics card is a second child of the root, so the menu
 * can be hidden without hiding the card. Settings are not built here: the menu only receives the
 * panel it is to open.
 */
#include "game/scene/PauseMenuBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/scene/StatisticsCardBuilder.h"
#include "game/scene/UiIcons.h"
#include "game/scene/UiKit.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/SettingsPanel.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;

using namespace UiKit::Anchors;
constexpr Vector2 kButtonSize{520.0f, 130.0f};

const engine::Color kResumeColor = engine::ColorFromHex(0x4CD964);
const engine::Color kStatisticsColor = engine::ColorFromHex(0x7B5CFF);
const engine::Color kSettingsColor = engine::ColorFromHex(0x3A86FF);
const engine::Color kQuitColor = engine::ColorFromHex(0x8A93B8);

}  // namespace

PauseMenu& BuildPauseMenu(engine::Transform& hud, SettingsPanel& settingsPanel) {
    engine::Scene& scene = hud.gameObject().scene();
    GameObject& root = UiKit::Fill(scene, hud, "PauseMenu");
    auto& menu = root.AddComponent<PauseMenu>();
    menu.settingsPanel = settingsPanel;

    // Switching this child off hides the veil, panel and gear together and leaves the PauseMenu
    // component on the root active.
    GameObject& shown = UiKit::Fill(scene, root.transform(), "Menu");
    menu.menu = shown;
    UiKit::Veil(scene, shown.transform(), "Veil", UiKit::kVeilColor).onClick.Add(&menu, [&menu] { menu.Resume(); });
    GameObject& panel = UiKit::Node(scene, shown.transform(), "Panel", kCentre, {0.0f, 0.0f}, {640.0f, 890.0f});
    UiKit::AddImage(panel, std::string(engine::Sprites::kRoundedPanel), UiKit::kCardColor, true);
    GameObject& header = UiKit::Node(scene, panel.transform(), "Header", kTopCentre, {0.0f, -16.0f}, {608.0f, 110.0f});
    UiKit::AddImage(header, std::string(engine::Sprites::kRoundedPanel), UiKit::kCardHeaderColor);
    UiKit::AddLabel(UiKit::Fill(scene, header.transform(), "Title"), "PAUSED", 60.0f, engine::Color{1.0f});

    // The rows run from top to bottom as on screen. An action must be a PauseMenu method with no
    // arguments and no result to fit the table.
    const struct {
        const char* name;
        const char* caption;
        engine::Color color;
        void (PauseMenu::*action)();
    } buttons[] = {{"Resume", "RESUME", kResumeColor, &PauseMenu::Resume},
                   {"Statistics", "STATISTICS", kStatisticsColor, &PauseMenu::OpenStatistics},
                   {"Settings", "SETTINGS", kSettingsColor, &PauseMenu::OpenSettings},
                   {"Quit", "QUIT", kQuitColor, &PauseMenu::Quit}};
    float y = -180.0f;
    for (const auto& b : buttons) {
        // The handler copies the method pointer out of the row, because the table is a local that
        // is gone by the time a button is tapped.
        UiKit::TextButton(scene, panel.transform(), b.name, kTopCentre, {0.0f, y}, kButtonSize, b.caption, b.color)
            .onClick.Add(&menu, [&menu, action = b.action] { (menu.*action)(); });
        // Each step is 130 + 40 = 170, so the buttons sit at -180, -350, -520 and -690. A fifth
        // would start at -860 and run out of the 890 high panel.
        y -= kButtonSize.y + 40.0f;
    }
    // The veil covers the playing screen's gear, so the menu brings a gear of its own in its place:
    // a player who reaches for it gets the settings, not a resumed game.
    GameObject& gear = UiKit::Node(scene, shown.transform(), "Gear", kTopRight, {-40.0f, -56.0f}, {112.0f, 112.0f});
    // Corner, offset and size match the SettingsButton of BuildSettingsPanel; change both together
    // or the gear jumps when the menu opens.
    UiKit::AddButton(gear, std::string(engine::Sprites::kRoundedPanel), engine::Color{0.05f, 0.08f, 0.2f, 0.45f})
        .onClick.Add(&menu, [&menu] { menu.OpenSettings(); });
    GameObject& icon = UiKit::Node(scene, gear.transform(), "Icon", kCentre, {0.0f, 0.0f}, {76.0f, 76.0f});
    UiKit::AddImage(icon, std::string(UiIcons::kGear), engine::Color{1.0f});
    shown.SetActive(false);
    menu.statistics = BuildStatisticsCard(root.transform(), menu);
    return menu;
}

}  // namespace Korvane
