/*
 * Builds the mosaic part of the HUD: the slice bar, the button with its preview tile and badge,
 * and the prompt to place pieces. BuildMosaicHud is the entry point and needs the camera from
 * BuildOverlayCamera, plus the "NumbersTarget" and "Main Camera" objects already in the scene. The
 * builders create UI nodes, then store pointers to them in the controllers, which sit on objects
 * of their own. The preview tile is a world object that follows a UI slot, and it shows over the
 * UI because its layer matches the overlay camera's mask.
 */
#include "game/scene/MosaicHudBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/mosaic/MosaicButtons.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/NextTileForUI.h"
#include "game/mosaic/PieceMosaic.h"
#include "game/mosaic/SliceCounter.h"
#include "game/scene/MosaicIcons.h"
#include "game/scene/MosaicTemplates.h"
#include "game/scene/UiKit.h"
#include "game/shared/PhysicsLayers.h"
#include "game/ui/ButtonBase.h"
#include "game/ui/PulseObjectAnimation.h"
#include "game/ui/UiAnchorInWorld.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Far below the origin, so the overlay camera and the tile it looks at stand well away from it.
constexpr Vector3 kOverlayEye{0.0f, -300.0f, 0.0f};
constexpr float kTileDistance = 12.0f;
// Smaller than the 150-unit slot node, which leaves a margin of 9 on each side of the tile.
constexpr float kTileSlotSize = 132.0f;
constexpr float kNumbersDistance = 9.0f;  // in front of the main camera, over the board

const engine::Color kDarkPill{0.1f, 0.15f, 0.3f, 0.7f};
const engine::Color kGold = engine::ColorFromHex(0xFFD54A);
const engine::Color kButtonViolet = engine::ColorFromHex(0x7B5CFF);
const engine::Color kBadgeRed = engine::ColorFromHex(0xFF3B5C);

// A string_view doesn't convert to std::string by itself, so this makes the copy explicit at each
// call.
std::string Sprite(std::string_view name) { return std::string(name); }

// Creates the object in the parent's own scene and under it from the start, so a later walk over
// the parent's children finds it.
GameObject& Child(GameObject& parent, std::string name) { return parent.scene().CreateObject(std::move(name), &parent.transform()); }

// Creates the bar's nodes and hands each one to the controller. The glows are made before the
// background, the fill and the text, and nothing else here sets their order, so keep that
// sequence.
SliceCounter& BuildSliceCounter(engine::Scene& scene, engine::Transform& hud) {
    GameObject& root = UiKit::Node(scene, hud, "SliceCounter", {0.0f, 0.0f}, {300.0f, 96.0f}, {430.0f, 96.0f});
    // The counter keeps listening while the menu it shows in is away.
    auto& counter = scene.CreateObject("SliceCounterController").AddComponent<SliceCounter>();
    counter.rootSliceCounter = &root.transform();
    // Two glows behind the bar: a wide soft one and a tight bright one.
    for (std::size_t i = 0; i < 2; ++i) {
        // Both sizes exceed the 430 by 96 bar, so the light shows around it: the wide glow reaches
        // 105 past each end, the tight one 35.
        const Vector2 size = i == 0 ? Vector2{640.0f, 300.0f} : Vector2{500.0f, 180.0f};
        GameObject& glow = UiKit::Node(scene, root.transform(), "Glow" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f}, size);
        // Alpha starts at zero, so neither glow is visible at first. The slot in the array follows
        // the loop index: the wide one is 0, the tight one 1.
        counter.uiIlluminations[i] = &UiKit::AddImage(glow, Sprite(engine::Sprites::kGlow), engine::ColorFromHex(i == 0 ? 0xFFE27A : 0xFFFFFF, 0.0f));
    }
    GameObject& background = UiKit::Fill(scene, root.transform(), "Background");
    counter.uiBackground = &UiKit::AddImage(background, Sprite(engine::Sprites::kRoundedPanel), kDarkPill);
    // 20 smaller than the bar in both directions, so a rim of 10 of the dark background stays
    // visible when it is full.
    GameObject& fill = UiKit::Node(scene, root.transform(), "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {410.0f, 76.0f});
    auto& fillImage = UiKit::AddImage(fill, Sprite(engine::Sprites::kRoundedPanel), kGold);
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    // Starts empty, in step with the "0/0" text below, until the controller sets real values.
    fillImage.SetFillAmount(0.0f);
    counter.uiIndicator = &fillImage;
    // The chest stands over the bar's right end: the count keeps clear of it and shrinks when long.
    GameObject& text = UiKit::Node(scene, root.transform(), "Text", {0.5f, 0.5f}, {-30.0f, 0.0f}, {310.0f, 80.0f});
    auto& label = UiKit::AddLabel(text, "0/0", 52.0f, engine::Color{1.0f});
    // The text box reaches from 185 left of centre to 125 right of it, while the bar reaches 215
    // each way. That leaves 90 free at the right end, and a long count has to shrink to fit.
    label.SetShrinkToFit(true);
    counter.uiTextIndicator = &label;
    // Returned because BuildMosaicHud needs the bar's root as the place the merge numbers fly to.
    return counter;
}

// The preview tile is a real piece drawn over the button by the overlay camera.
void BuildNextTile(engine::Scene& scene, engine::RectTransform& slot, engine::Camera& overlayCamera) {
    GameObject& follower = scene.CreateObject("NextTileForUI");
    auto& anchor = follower.AddComponent<GameHelpers::UiAnchorInWorld>();
    anchor.anchor = &slot;
    anchor.camera = overlayCamera;
    anchor.distance = kTileDistance;
    anchor.followCanvasFit = true;
    auto& tile = follower.AddComponent<NextTileForUI>();

    // As wide, at the tile's distance, as the slot on the 1920-high reference canvas.
    const float viewHeight = 2.0f * kTileDistance * std::tan(glm::radians(overlayCamera.fieldOfView()) * 0.5f);
    // With a 30 degree field of view the view is about 6.43 units high at distance 12, and
    // 132/1920 of that is about 0.44. The value is used as a plain scale, so it equals the tile's
    // width only for a mesh one unit wide.
    const float size = viewHeight * kTileSlotSize / 1920.0f;
    // A level between the follower and the two tiles, so both can be hidden together while the
    // follower's own components stay untouched.
    GameObject& holder = Child(follower, "Tile");
    GameObject& piece = Child(holder, "Piece");
    piece.transform().SetLocalScale(Vector3{size});
    piece.transform().SetLocalEulerAngles({-12.0f, 14.0f, -4.0f});
    // Must run before the MeshRenderer is fetched below, since that is the component it adds.
    AddPieceRenderer(piece);
    tile.piece = &piece.AddComponent<PieceMosaic>();
    tile.rendererNextTile = piece.GetComponent<engine::MeshRenderer>();

    // Shown instead once every missing piece is earned: a golden tile.
    GameObject& zero = Child(holder, "Zero");
    zero.transform().SetLocalScale(Vector3{size});
    // Same scale and tilt as the normal piece, so swapping one for the other doesn't move or
    // resize the tile.
    zero.transform().SetLocalEulerAngles({-12.0f, 14.0f, -4.0f});
    auto& zeroRenderer = zero.AddComponent<engine::MeshRenderer>(PieceMesh());
    auto gold = std::make_shared<engine::Material>("PieceGold", kGold);
    gold->specular = 0.8f;
    // The same material fills both slots, so the whole tile looks golden, with no second colour.
    zeroRenderer.SetSharedMaterials({gold, gold});
    // Off at the start, so the two tiles, which share one place, aren't drawn on top of each
    // other.
    zeroRenderer.SetEnabled(false);
    tile.rendererZero = &zeroRenderer;
    anchor.body = holder;  // shown only while the button is
    // Has to come after every child is created. A child added later would keep its own layer, and
    // the overlay camera, which draws only kOverUi, would leave it out.
    SetLayerRecursively(follower.transform(), PhysicsLayers::kOverUi);
}

// Where the slice counter shows while it collects: a golden call to go and place the pieces.
void BuildPlacePrompt(engine::Scene& scene, engine::Transform& hud, MosaicCounter& counter) {
    GameObject& prompt = UiKit::Node(scene, hud, "PlacePrompt", {0.0f, 0.0f}, {300.0f, 90.0f}, {450.0f, 108.0f});
    // Pulses about its own centre.
    GameObject& pill = UiKit::Node(scene, prompt.transform(), "Pill", {0.5f, 0.5f}, {0.0f, 0.0f}, {450.0f, 108.0f});
    UiKit::AddImage(pill, Sprite(engine::Sprites::kRoundedPanel), kGold);
    GameObject& text = UiKit::Node(scene, pill.transform(), "Text", {0.5f, 0.5f}, {0.0f, 2.0f}, {420.0f, 90.0f});
    // The starting text comes from the counter's own function, so the wording has a single source.
    auto& label = UiKit::AddLabel(text, MosaicCounter::PlacePromptText(1), 54.0f, engine::ColorFromHex(0x3A2600));
    label.SetBold(true);
    label.SetShrinkToFit(true);
    auto& pulse = pill.AddComponent<GameHelpers::PulseObjectAnimation>();
    pulse.sizeEnd = Vector3{0.07f, 0.07f, 0.0f};
    pulse.duration = 0.45f;
    pulse.ease = engine::Ease::InOutSine;
    // The outer node is the one switched on and off, while the pulse sits on the pill inside it,
    // so the two don't work on the same object.
    prompt.SetActive(false);
    counter.uiPlacePrompt = prompt;
    counter.uiPlacePromptText = label;
}

// Builds the button from the outside in, then the controller that drives its count, badge and
// prompt. The controller comes last because it needs pointers to the finished nodes.
void BuildMosaicButton(engine::Scene& scene, engine::Transform& hud, engine::Camera& overlayCamera) {
    GameObject& button = UiKit::Node(scene, hud, "ButtonMosaic", {0.0f, 0.0f}, {40.0f, 40.0f}, {236.0f, 236.0f});
    UiKit::AddImage(button, Sprite(engine::Sprites::kRoundedPanel), kButtonViolet, true);
    auto& base = button.AddComponent<Pellimor::ButtonBase>();
    auto& mosaicButton = button.AddComponent<ButtonMosaic>();
    mosaicButton.root = &button.transform();
    mosaicButton.sizeEnd = Vector3{0.12f, 0.12f, 0.0f};
    mosaicButton.duration = 0.45f;
    mosaicButton.ease = engine::Ease::InOutSine;
    // A press reaches ButtonBase, which passes it on to ButtonMosaic. Both sit on the same object,
    // so the listener shares the button's lifetime.
    base.onClick.Add(&mosaicButton, &ButtonMosaic::ClickButton);

    GameObject& slot = UiKit::Node(scene, button.transform(), "TileSlot", {0.5f, 0.5f}, {0.0f, 22.0f}, {150.0f, 150.0f});  // the tile inside it is kTileSlotSize
    UiKit::AddImage(slot, Sprite(engine::Sprites::kRoundedPanel), engine::Color{0.0f, 0.0f, 0.0f, 0.18f});
    // Only the slot's rectangle is passed on. The tile isn't a child of the slot but a separate
    // world object that follows it.
    BuildNextTile(scene, *slot.GetComponent<engine::RectTransform>(), overlayCamera);

    GameObject& counterRoot = UiKit::Node(scene, button.transform(), "MosaicCounter", {0.5f, 0.0f}, {0.0f, -30.0f}, {200.0f, 76.0f});
    UiKit::AddImage(counterRoot, Sprite(engine::Sprites::kRoundedPanel), kDarkPill);
    GameObject& text = UiKit::Node(scene, counterRoot.transform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, 70.0f});
    auto& label = UiKit::AddLabel(text, "0/0", 48.0f, engine::Color{1.0f});

    GameObject& badge = UiKit::Node(scene, button.transform(), "MosaicBadge", {1.0f, 1.0f}, {24.0f, 24.0f}, {76.0f, 76.0f});
    UiKit::AddImage(badge, Sprite(engine::Sprites::kCircle), kBadgeRed);
    GameObject& mark = UiKit::Node(scene, badge.transform(), "Mark", {0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f});
    UiKit::AddLabel(mark, "!", 54.0f, engine::Color{1.0f});
    auto& pulse = badge.AddComponent<GameHelpers::PulseObjectAnimation>();
    pulse.sizeEnd = Vector3{0.18f, 0.18f, 0.0f};
    pulse.duration = 0.4f;
    pulse.ease = engine::Ease::InOutSine;
    // Hidden until the counter, which gets it as uiIndicator below, has a reason to show it.
    badge.SetActive(false);

    // On an object of its own, outside the button, so hiding the button doesn't switch the counter
    // off.
    auto& counter = scene.CreateObject("MosaicCounter").AddComponent<MosaicCounter>();
    counter.buttonMosaic = mosaicButton;
    counter.rootMosaicCounter = counterRoot;
    counter.uiTextIndicator = label;
    counter.uiIndicator = badge;
    BuildPlacePrompt(scene, hud, counter);
}


}  // namespace

// Sets the root and then everything below it at the moment of the call. Objects attached
// afterwards aren't covered.
void SetLayerRecursively(engine::Transform& root, int layer) {
    root.gameObject().SetLayer(layer);
    for (engine::Transform* child : root.children()) SetLayerRecursively(*child, layer);
}

engine::Camera& BuildOverlayCamera(engine::Scene& scene) {
    GameObject& object = scene.CreateObject("Overlay Camera");
    object.transform().SetPosition(kOverlayEye);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(30.0f);
    camera.SetDepth(10.0f);
    // Clears depth but keeps the colours already drawn, so the tile appears over the finished
    // picture and isn't hidden by the depth of nearer scene objects.
    camera.SetClearFlags(engine::CameraClearFlags::DepthOnly);
    // The mask has one bit for each layer, so this leaves a single layer visible: layer 8, for
    // instance, would give 256.
    camera.SetCullingMask(1u << PhysicsLayers::kOverUi);
    camera.SetDrawsOverUi(true);
    return camera;
}

void BuildMosaicHud(engine::Scene& scene, engine::Transform& hud, engine::Camera& overlayCamera) {
    SliceCounter& slice = BuildSliceCounter(scene, hud);
    BuildMosaicButton(scene, hud, overlayCamera);

    // The merge numbers fly to the slice counter, wherever the screen's shape puts it.
    GameObject& target = *scene.Find("NumbersTarget");
    auto& follow = target.AddComponent<GameHelpers::UiAnchorInWorld>();
    // Uses the bar's root, not the controller's object, because the root is the UI node with a
    // rectangle to follow. BuildSliceCounter has set this pointer by now.
    follow.anchor = slice.rootSliceCounter->gameObject().GetComponent<engine::RectTransform>();
    // Both lookups by name are dereferenced at once, so the target and the main camera must be
    // created under these exact names before this function runs.
    follow.camera = scene.Find("Main Camera")->GetComponent<engine::Camera>();
    follow.distance = kNumbersDistance;
}

}  // namespace Korvane
