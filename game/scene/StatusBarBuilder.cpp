/*
 * Builds the two counters at the top of the HUD, each a dark rounded pill with a label that starts
 * at "0". Each builder then hands its label to the component it returns, through which the rest of
 * the game reaches the number. The coin counter's component sits on an object of its own beside
 * the pill and also gets the pill's rectangle, while the score's component sits on the pill
 * itself.
 */
#include "game/scene/StatusBarBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/UiKit.h"
#include "game/ui/UIScore.h"
#include "game/ui/UIStatusBarMenu.h"

namespace Korvane {
namespace {

using namespace UiKit::Anchors;
// Solid: a cube thrown high passes behind the panels, and nothing seen through them competes
// with their digits.
const engine::Color kPill{0.05f, 0.08f, 0.2f, 1.0f};
const engine::Color kText{1.0f};

}  // namespace

// Node uses the anchor as the pivot too, so the pill's own top-left corner ends up 40 right of and
// 56 below the corner of `hud`.
UIStatusBarMenu& BuildStatusBar(engine::Transform& hud) {
    engine::Scene& scene = hud.gameObject().scene();
    engine::GameObject& pill = UiKit::Node(scene, hud, "StatusGold", kTopLeft, {40.0f, -56.0f}, {330.0f, 112.0f});
    UiKit::AddImage(pill, std::string(engine::Sprites::kRoundedPanel), kPill);
    engine::GameObject& coin = UiKit::Node(scene, pill.transform(), "Coin", kLeft, {10.0f, 0.0f}, {92.0f, 92.0f});
    UiKit::AddImage(coin, std::string(engine::Sprites::kCoin), engine::Color{1.0f});
    // The digits keep a gap to the coin however many there are: long balances shrink instead.
    engine::GameObject& text = UiKit::Node(scene, pill.transform(), "TextGold", kRight, {-26.0f, 0.0f}, {188.0f, 96.0f});
    // The text box spans x = 330 - 26 - 188 = 116 to 304 in the pill, and the coin ends at 10 + 92
    // = 102, which leaves a gap of 14. Widening the box eats into that gap.
    auto& gold = UiKit::AddLabel(text, "0", 56.0f, kText);
    gold.SetAlignment(engine::TextAlignment::Right);
    gold.SetRichText(false);
    gold.SetShrinkToFit(true);

    // Created directly under `hud` rather than under the pill, so it needs both references below
    // to reach what it drives.
    auto& statusBar = scene.CreateObject("UIStatusBarMenu", &hud).AddComponent<UIStatusBarMenu>();
    statusBar.textGold = gold;
    statusBar.statusGold = pill.GetComponent<engine::RectTransform>();
    return statusBar;
}

UIScore& BuildScoreLabel(engine::Transform& hud) {
    engine::Scene& scene = hud.gameObject().scene();
    engine::GameObject& pill = UiKit::Node(scene, hud, "Score", kTopCentre, {0.0f, -48.0f}, {330.0f, 150.0f});
    UiKit::AddImage(pill, std::string(engine::Sprites::kRoundedPanel), kPill);
    engine::GameObject& caption = UiKit::Node(scene, pill.transform(), "Caption", kTopCentre, {0.0f, -10.0f}, {250.0f, 40.0f});
    UiKit::AddLabel(caption, "SCORE", 32.0f, engine::Color{1.0f, 1.0f, 1.0f, 0.7f});
    // The caption's box covers 10 to 50 below the pill's top and this one 46 to 142 of its 150, so
    // the two boxes overlap by 4 and the digits stay inside the pill.
    engine::GameObject& text = UiKit::Node(scene, pill.transform(), "TextScore", kTopCentre, {0.0f, -46.0f}, {300.0f, 96.0f});
    auto& score = pill.AddComponent<UIScore>();
    score.textScore = UiKit::AddLabel(text, "0", 72.0f, kText);
    score.textScore->SetShrinkToFit(true);
    return score;
}

}  // namespace Korvane
