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

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vector2 kTopCentre{0.5f, 1.0f};
constexpr engine::Vector2 kLeft{0.0f, 0.5f};
constexpr engine::Vector2 kRight{1.0f, 0.5f};
const engine::Color kPill{0.05f, 0.08f, 0.2f, 0.45f};
const engine::Color kText{1.0f};

}  // namespace

UIStatusBarMenu& BuildStatusBar(engine::Transform& hud) {
    engine::Scene& scene = hud.gameObject().scene();
    engine::GameObject& pill = UiKit::Node(scene, hud, "StatusGold", kTopLeft, {40.0f, -56.0f}, {340.0f, 112.0f});
    UiKit::AddImage(pill, std::string(engine::Sprites::kRoundedPanel), kPill);
    engine::GameObject& coin = UiKit::Node(scene, pill.transform(), "Coin", kLeft, {10.0f, 0.0f}, {92.0f, 92.0f});
    UiKit::AddImage(coin, std::string(engine::Sprites::kCoin), engine::Color{1.0f});
    engine::GameObject& text = UiKit::Node(scene, pill.transform(), "TextGold", kRight, {-30.0f, 0.0f}, {220.0f, 96.0f});
    auto& gold = UiKit::AddLabel(text, "0", 64.0f, kText);
    gold.SetAlignment(engine::TextAlignment::Right);
    gold.SetRichText(false);

    auto& statusBar = scene.CreateObject("UIStatusBarMenu", &hud).AddComponent<UIStatusBarMenu>();
    statusBar.textGold = gold;
    statusBar.statusGold = pill.GetComponent<engine::RectTransform>();
    return statusBar;
}

UIScore& BuildScoreLabel(engine::Transform& hud) {
    engine::Scene& scene = hud.gameObject().scene();
    engine::GameObject& root = UiKit::Node(scene, hud, "Score", kTopCentre, {0.0f, -40.0f}, {460.0f, 170.0f});
    engine::GameObject& caption = UiKit::Node(scene, root.transform(), "Caption", kTopCentre, {0.0f, 0.0f}, {460.0f, 44.0f});
    UiKit::AddLabel(caption, "SCORE", 36.0f, engine::Color{1.0f, 1.0f, 1.0f, 0.75f});
    engine::GameObject& text = UiKit::Node(scene, root.transform(), "TextScore", kTopCentre, {0.0f, -40.0f}, {460.0f, 120.0f});
    auto& score = root.AddComponent<UIScore>();
    score.textScore = UiKit::AddLabel(text, "0", 104.0f, kText);
    return score;
}

}  // namespace Korvane
