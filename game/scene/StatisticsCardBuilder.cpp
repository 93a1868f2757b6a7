/*
 * Builds the statistics card under `parent`: a full-size root holding a veil and a centred card
 * with a title bar, one row per name from StatisticsScreen::Names() and a back button. The value
 * labels start blank and are handed, in row order, to the StatisticsScreen component on the root.
 * Taps on the veil and on the back button both end in the menu's CloseStatistics. The root is
 * deactivated once it is complete, and the caller gets it back in that state.
 */
#include "game/scene/StatisticsCardBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/records/StatisticsScreen.h"
#include "game/scene/UiKit.h"
#include "game/ui/PauseMenu.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;

using namespace UiKit::Anchors;
// Short enough for a landscape window: the canvas shows it two thirds as big at 1280×720.
constexpr Vector2 kCardSize{760.0f, 1010.0f};
// Measured from the card's top edge, with y growing upwards. The header ends 16 + 110 = 126 below
// that edge, so the first row starts 34 under it.
constexpr float kFirstRow = -160.0f;
constexpr float kRowHeight = 64.0f;
constexpr float kRowFont = 40.0f;

const engine::Color kInk = engine::ColorFromHex(0x3B4A7A);
const engine::Color kValueInk = engine::ColorFromHex(0x1F2A4D);
const engine::Color kBackColor = engine::ColorFromHex(0x4CD964);

// `anchor` is also the pivot, so a kLeft box grows rightwards from the row's left edge and a
// kRight box leftwards from its right edge. A row is 760 - 80 = 680 wide, so the two 340 boxes
// meet in the middle without overlapping.
engine::Label& RowText(GameObject& row, const char* name, Vector2 anchor, std::string text, engine::Color color,
                       engine::TextAlignment alignment) {
    GameObject& object = UiKit::Node(row.scene(), row.transform(), name, anchor, {0.0f, 0.0f}, {340.0f, kRowHeight});
    engine::Label& label = UiKit::AddLabel(object, std::move(text), kRowFont, color);
    label.SetAlignment(alignment);
    return label;
}

}  // namespace

GameObject& BuildStatisticsCard(engine::Transform& parent, PauseMenu& menu) {
    engine::Scene& scene = parent.gameObject().scene();
    GameObject& root = UiKit::Fill(scene, parent, "StatisticsCard");
    auto& screen = root.AddComponent<StatisticsScreen>();
    // The handler keeps a reference to `menu`, so the menu must still exist whenever a tap
    // arrives.
    UiKit::Veil(scene, root.transform(), "Veil", UiKit::kVeilColor).onClick.Add(&menu, [&menu] { menu.CloseStatistics(); });
    GameObject& card = UiKit::Node(scene, root.transform(), "Card", kCentre, {0.0f, 0.0f}, kCardSize);
    // The card takes raycasts itself, so a tap between its rows does not reach the veil and close
    // the card.
    UiKit::AddImage(card, std::string(engine::Sprites::kRoundedPanel), UiKit::kCardColor, true);
    GameObject& header = UiKit::Node(scene, card.transform(), "Header", kTopCentre, {0.0f, -16.0f}, {kCardSize.x - 32.0f, 110.0f});
    UiKit::AddImage(header, std::string(engine::Sprites::kRoundedPanel), UiKit::kCardHeaderColor);
    UiKit::AddLabel(UiKit::Fill(scene, header.transform(), "Title"), "STATISTICS", 60.0f, engine::Color{1.0f});

    float y = kFirstRow;
    // The back button's top edge is 1010 - 36 - 110 = 864 below the card's top, so (864 - 160) /
    // 64 = 11 rows fit before they run into it.
    for (const std::string& name : StatisticsScreen::Names()) {
        GameObject& line = UiKit::Node(scene, card.transform(), name, kTopCentre, {0.0f, y}, {kCardSize.x - 80.0f, kRowHeight});
        RowText(line, "Name", kLeft, name, kInk, engine::TextAlignment::Left);
        // Pushed in the order of Names(), so values[i] belongs to the i-th name. Keep one push per
        // row.
        screen.values.push_back(RowText(line, "Value", kRight, "", kValueInk, engine::TextAlignment::Right));
        y -= kRowHeight;
    }
    UiKit::TextButton(scene, card.transform(), "Back", kBottomCentre, {0.0f, 36.0f}, {420.0f, 110.0f}, "BACK", kBackColor)
        .onClick.Add(&menu, [&menu] { menu.CloseStatistics(); });
    root.SetActive(false);
    return root;
}

}  // namespace Korvane
