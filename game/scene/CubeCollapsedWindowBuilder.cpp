/*
 * Puts together the record window's UI tree and leaves in CubeCollapsedWindow references to the
 * parts it works with: the veil, the three panels, both buttons and the two changing texts. The
 * panel builders take the canvas and return their panel; those with buttons or changing texts also
 * write these into the window as they go. BuildCubeCollapsedWindow calls them from back to front,
 * since later siblings lie over earlier ones. It then builds the 3D record cube for the overlay
 * camera, stores it in RewardCreating and switches the visible tree off.
 */
#include "game/scene/CubeCollapsedWindowBuilder.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/RewardCreating.h"
#include "game/scene/MosaicHudBuilder.h"
#include "game/scene/RewardCubeBuilder.h"
#include "game/scene/UiIcons.h"
#include "game/scene/UiKit.h"
#include "game/shared/PhysicsLayers.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;

// The playing screen's canvas has order 0. The coin flyers' canvas also has 50, so raising this
// value alone would put the window over the flying coins.
constexpr int kWindowSortingOrder = 50;
using namespace UiKit::Anchors;

// The alpha is 0, so the veil is built clear and darkens the board only once the alpha of the
// window's background image is raised.
const engine::Color kVeil = engine::ColorFromHex(0x070B24, 0.0f);
const engine::Color kGold = engine::ColorFromHex(0xFFD54A);
const engine::Color kWhite{1.0f};
const engine::Color kSoftWhite{1.0f, 1.0f, 1.0f, 0.75f};
const engine::Color kGreen = engine::ColorFromHex(0x4CD964);
const engine::Color kGlow = engine::ColorFromHex(0xFFE7A0, 0.55f);

std::string Sprite(std::string_view name) { return std::string(name); }

// Dereferences the component at once, so pass only objects that already have a RectTransform.
engine::RectTransform& Rect(GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// Makes the node and its label in one step. The label is returned so that a caller can keep it
// when the text has to change later.
engine::Label& Text(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                    std::string text, float fontSize, engine::Color color) {
    GameObject& object = UiKit::Node(parent.scene(), parent.transform(), name, anchor, position, size);
    return UiKit::AddLabel(object, std::move(text), fontSize, color);
}

// A golden ring round a glow, two stars at its sides and the title above it. The glow lights the
// window only: the veil under it covers the board, whose cubes and labels never show through.
GameObject& BuildNumberPanel(GameObject& canvas) {
    engine::Scene& scene = canvas.scene();
    GameObject& panel = UiKit::Node(scene, canvas.transform(), "NumberPanel", {0.5f, UiIcons::kSpotlightY}, {0.0f, 0.0f},
                                    {620.0f, 620.0f});
    // Made first so the ring, stars and title lie over it. At 760 against the panel's 620 it
    // reaches 70 past each edge.
    GameObject& glow = UiKit::Node(scene, panel.transform(), "Glow", kCentre, {0.0f, 0.0f}, {760.0f, 760.0f});
    UiKit::AddImage(glow, Sprite(engine::Sprites::kGlow), kGlow);
    UiKit::AddImage(UiKit::Fill(scene, panel.transform(), "Ring"), Sprite(engine::Sprites::kRing), kGold);
    // The side gives x = -330 and x = 330, just beyond the panel's half width of 310, so the stars
    // flank the ring instead of covering the cube.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& star = UiKit::Node(scene, panel.transform(), "Star", kCentre, {side * 330.0f, 150.0f}, {110.0f, 110.0f});
        UiKit::AddImage(star, Sprite(engine::Sprites::kStar), kGold);
    }
    // A positive y from the top edge lifts the title out of the panel, which is also why its box
    // may be wider than the panel.
    Text(panel, "Title", kTopCentre, {0.0f, 150.0f}, {900.0f, 130.0f}, "NEW RECORD!", 104.0f, kGold);
    return panel;
}

// Only the middle text goes into the window: the rating changes, while the two captions round it
// stay as built.
GameObject& BuildRatingPanel(GameObject& canvas, CubeCollapsedWindow& window) {
    GameObject& panel = UiKit::Node(canvas.scene(), canvas.transform(), "RatingPanel", {0.5f, 0.32f}, {0.0f, 0.0f},
                                    {620.0f, 250.0f});
    UiKit::AddImage(panel, Sprite(engine::Sprites::kRoundedPanel), engine::Color{1.0f, 1.0f, 1.0f, 0.14f});
    Text(panel, "Caption", kTopCentre, {0.0f, -18.0f}, {600.0f, 50.0f}, "BETTER THAN", 40.0f, kSoftWhite);
    window.ratingText = Text(panel, "RatingText", kCentre, {0.0f, 0.0f}, {600.0f, 120.0f}, "0%", 112.0f, kWhite);
    Text(panel, "Players", kBottomCentre, {0.0f, 18.0f}, {600.0f, 50.0f}, "OF PLAYERS", 40.0f, kSoftWhite);
    return panel;
}

// The button fills the panel and the coin and text hang under the button, so moving or scaling the
// panel's rect carries all of them along.
GameObject& BuildRewardPanel(GameObject& canvas, CubeCollapsedWindow& window) {
    engine::Scene& scene = canvas.scene();
    GameObject& panel =
        UiKit::Node(scene, canvas.transform(), "RewardPanel", {0.5f, 0.19f}, {0.0f, 0.0f}, {600.0f, 170.0f});
    GameObject& button = UiKit::Fill(scene, panel.transform(), "RewardButton");
    UiKit::AddImage(button, Sprite(engine::Sprites::kRoundedPanel), kGreen, true);
    window.rewardButton = button.AddComponent<engine::Button>();
    GameObject& coin = UiKit::Node(scene, button.transform(), "Coin", kLeft, {40.0f, 0.0f}, {112.0f, 112.0f});
    UiKit::AddImage(coin, Sprite(engine::Sprites::kCoin), kWhite);
    window.rewardText = Text(button, "Text", kRight, {-30.0f, 0.0f}, {410.0f, 120.0f}, "CLAIM", 72.0f, kWhite);
    // Of the panel's 600 units the coin takes 40 + 112 and the text 410 + 30, which leaves only 8
    // between them. A longer text has to shrink, or it would run into the coin.
    window.rewardText->SetShrinkToFit(true);
    return panel;
}

// A quiet text button: its image is clear, there only to take the tap.
GameObject& BuildSkipButton(GameObject& canvas, CubeCollapsedWindow& window) {
    GameObject& button =
        UiKit::Node(canvas.scene(), canvas.transform(), "SkipButton", {0.5f, 0.085f}, {0.0f, 0.0f}, {440.0f, 110.0f});
    UiKit::AddImage(button, Sprite(engine::Sprites::kWhite), engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
    window.skipButton = button.AddComponent<engine::Button>();
    Text(button, "Text", kCentre, {0.0f, 0.0f}, {440.0f, 100.0f}, "NO, THANKS", 48.0f, kSoftWhite);
    return button;
}

}  // namespace

CubeCollapsedWindow& BuildCubeCollapsedWindow(engine::Scene& scene, engine::CanvasGroup& canvasForeground,
                                              const engine::Camera& overlayCamera, RewardCreating& rewardCreating) {
    UiIcons::RegisterUiIcons();
    GameObject& root = scene.CreateObject("CubeCollapsedWindow");
    auto& window = root.AddComponent<CubeCollapsedWindow>();
    window.canvasForeground = canvasForeground;

    // The visible part has an object of its own, so switching it off leaves the
    // CubeCollapsedWindow component on the outer object active and able to show it again.
    GameObject& windowRoot = scene.CreateObject("Window", &root.transform());
    window.uiCubeCollapsedWindow = windowRoot;
    GameObject& canvas = UiKit::Canvas(scene, "WindowCanvas", kWindowSortingOrder);
    // UiKit::Canvas takes no parent, so the canvas is hung under the window afterwards. Left at
    // the top of the scene, it would stay visible when the window is hidden.
    canvas.transform().SetParent(&windowRoot.transform());

    // Must come before the panels: made after them, it would lie over them and take the taps meant
    // for their buttons.
    GameObject& background = UiKit::Fill(scene, canvas.transform(), "Background");
    window.background = UiKit::AddImage(background, Sprite(engine::Sprites::kWhite), kVeil, true);
    window.numberPanel = Rect(BuildNumberPanel(canvas));
    window.ratingPanel = Rect(BuildRatingPanel(canvas, window));
    window.rewardPanel = Rect(BuildRewardPanel(canvas, window));
    BuildSkipButton(canvas, window);

    // Drawn over the window by the overlay camera, so nothing of the board ever covers it.
    rewardCreating.recordCube = BuildRecordCube(windowRoot.transform(), overlayCamera);
    // The main camera's mask leaves this layer out. The whole tree needs it, because a label or
    // body left on another layer would be drawn by the main camera too.
    SetLayerRecursively(rewardCreating.recordCube.root->transform(), PhysicsLayers::kOverUi);
    windowRoot.SetActive(false);
    return window;
}

}  // namespace Korvane
