/*
 * Assembles the celebration as a tree of objects and hands the scenario references to the parts it
 * drives; nothing is played here. The flat parts sit in one window that starts inactive, while the
 * confetti and the reward cubes are world objects outside it. A UiAnchorInWorld ties each cube to
 * its nest, and the cube is stored in RewardCreating under the nest's index. The veil, heading,
 * chest panel and prompt are placed from kPictureHalf, so they move together when it changes.
 */
#include "game/scene/CelebrationBuilder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Cube3DReward.h"
#include "game/economy/RewardCreating.h"
#include "game/mosaic/ScenarioMosaicIsCollected.h"
#include "game/scene/MosaicHudBuilder.h"
#include "game/scene/MosaicIcons.h"
#include "game/scene/MosaicLocationBuilder.h"
#include "game/scene/RewardCubeBuilder.h"
#include "game/scene/UiKit.h"
#include "game/shared/PhysicsLayers.h"
#include "game/ui/AppearOfImage.h"
#include "game/ui/PulseObjectAnimation.h"
#include "game/ui/UiAnchorInWorld.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kWindowSortingOrder = 60;
constexpr float kCubeDistance = 14.0f;
constexpr float kCubeSize = 0.72f;
constexpr float kNestSpacing = 250.0f;
// In interface units from the middle of the screen, where the mosaic camera fits the same
// 1080x1920 as the interface at every window size: the largest picture in its frame stays within
// kPictureHalf of the middle, the heading stands above it, the rewards and the prompt below.
constexpr float kPictureHalf = 450.0f;
// Comes to 690. The heading is 420 tall, so it fills 480 to 900: 30 clear of the picture and still
// inside the screen's half height of 960.
constexpr float kHeadY = kPictureHalf + 240.0f;
// Comes to -650. The panel is 360 tall and fills -470 to -830, starting 20 below the picture.
constexpr float kChestY = -(kPictureHalf + 200.0f);
// Comes to -880. The prompt is 80 tall and fills -840 to -920, between the chest panel and the
// screen's edge at -960. A taller panel needs this moved as well.
constexpr float kTapY = -(kPictureHalf + 430.0f);
constexpr float kVeilDepth = 3000.0f;     // reaches past the edge of any window
// With 256 rows stretched over kVeilDepth, 16 of them make a fade about 188 interface units deep.
constexpr int kVeilFadePixels = 16;       // of the veil sprite's 256: its soft inner edge
constexpr std::string_view kVeilUp = "CelebrationVeilUp";      // clear at its bottom edge
constexpr std::string_view kVeilDown = "CelebrationVeilDown";  // clear at its top edge

const engine::Color kGold = engine::ColorFromHex(0xFFD54A);
const engine::Color kWhite{1.0f};

std::string Sprite(std::string_view name) { return std::string(name); }

GameObject& Child(GameObject& parent, std::string name) { return parent.scene().CreateObject(std::move(name), &parent.transform()); }

// The object must already carry a RectTransform, because the pointer is dereferenced at once.
engine::RectTransform& Rect(GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

void BuildConfetti(engine::Scene& scene, ScenarioMosaicIsCollected& scenario) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject& object = scene.CreateObject("MosaicConfetti");
        // The two emitters stand 2.8 to either side of the mosaic's centre, in world space and
        // without a parent, so hiding the window does not touch them.
        object.transform().SetPosition({kMosaicLocationX + side * 2.8f, 5.5f, -3.0f});
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.playOnAwake = false;
        // The preset replaces the whole settings object, so it has to come before the single
        // values that adjust it.
        particles.settings = engine::ParticleSettings::Confetti();
        particles.settings.burstCount = 90;
        // The sign is turned against the side: the left emitter throws to the right and the right
        // one to the left, so both bursts lean over the picture.
        particles.settings.direction = {-side * 0.4f, 1.0f, 0.0f};
        particles.settings.spread = 40.0f;
        particles.settings.speed = {4.0f, 8.0f};
        particles.settings.lifetime = {2.5f, 3.5f};
        particles.settings.size = {0.14f, 0.26f};
        scenario.confetti.emplace_back(particles);
    }
}

// A slowly turning reward cube standing in its nest, over the window.
RewardCreating::RewardCube BuildNestCube(engine::Scene& scene, engine::RectTransform& nest, engine::Camera& camera) {
    // A chain of objects, each with one job: this one follows the nest, Holder is the body the
    // anchor is given, RewardCube is the switch, Tilt leans, Spinner turns and Cube holds the
    // size. Joining two of them would let one job overwrite the other's transform or active state.
    GameObject& follower = scene.CreateObject("RewardCubeAnchor");
    auto& anchor = follower.AddComponent<GameHelpers::UiAnchorInWorld>();
    anchor.anchor = &nest;
    anchor.camera = camera;
    anchor.distance = kCubeDistance;
    // Shown with the window and popping in with the chest panel; the root is the reward's own switch.
    GameObject& holder = Child(follower, "Holder");
    anchor.body = holder;
    anchor.followScale = true;
    GameObject& root = Child(holder, "RewardCube");
    GameObject& tilt = Child(root, "Tilt");
    // The lean sits on a parent of the spinner, so the cube turns about an axis that is itself
    // tilted, and the spin never overwrites the tilt.
    tilt.transform().SetLocalEulerAngles({-22.0f, 0.0f, 0.0f});
    GameObject& spinner = Child(tilt, "Spinner");
    auto& spin = spinner.AddComponent<GameHelpers::RotateObjectAnimation>();
    spin.target = &spinner.transform();
    spin.minDuration = 6.0f;
    spin.maxDuration = 8.0f;
    spin.angle = {0.0f, 360.0f, 0.0f};
    GameObject& cubeObject = Child(spinner, "Cube");
    cubeObject.transform().SetLocalScale(Vector3{kCubeSize});
    Cube3DReward& cube = BuildRewardCube(cubeObject);
    // Runs after the whole chain is built, including what BuildRewardCube adds; a child created
    // later would keep its own layer.
    SetLayerRecursively(follower.transform(), PhysicsLayers::kOverUi);
    // Only the inner root is switched off. The follower above it stays active, and the root is
    // returned with the cube so that RewardCreating has both.
    root.SetActive(false);
    return {root, cube};
}

// A dark band whose edge towards the picture fades out; `clearBelow` puts that edge at the bottom.
void PaintVeil(engine::Pixmap& p, bool clearBelow) {
    for (int y = 0; y < p.height(); ++y) {
        // Row 0 is the bottom one, so the distance counts up from it when the clear edge is below,
        // and down from the top row otherwise.
        const int fromEdge = clearBelow ? y : p.height() - 1 - y;
        // The half samples the middle of a pixel row. Row 0 gives 0.03, row 8 gives 0.53 and row
        // 16 passes 1 and is capped, so the band is opaque from there on.
        const float alpha = std::min(1.0f, (static_cast<float>(fromEdge) + 0.5f) / kVeilFadePixels);
        // Squaring makes the fade start gently: row 8 drops from 0.53 to 0.28. The pixels are
        // white and the shape lies in the alpha alone, since the shade is given with the image.
        for (int x = 0; x < p.width(); ++x) p.Set(x, y, {1.0f, 1.0f, 1.0f, alpha * alpha});
    }
}

// The veil dims the mosaic above and below the picture, never the picture itself; one canvas
// group fades both bands.
engine::CanvasGroup& BuildVeil(engine::Scene& scene, GameObject& window) {
    // The registry outlasts this call, so a later build finds the sprites already there. Both are
    // registered together, and looking up one answers for both.
    if (!engine::Sprites::Find(kVeilUp)) {
        engine::Sprites::Register(std::string(kVeilUp), 4, 256, [](engine::Pixmap& p) { PaintVeil(p, true); });
        engine::Sprites::Register(std::string(kVeilDown), 4, 256, [](engine::Pixmap& p) { PaintVeil(p, false); });
    }
    GameObject& veil = UiKit::Fill(scene, window.transform(), "Background");
    const engine::Color shade = engine::ColorFromHex(0x0A1030);
    for (float side : {1.0f, -1.0f}) {
        // A band is placed by its centre, half its depth beyond the picture: 450 + 1500 = 1950, so
        // it covers 450 to 3450 and its clear edge lies right at the picture's limit.
        const float y = side * (kPictureHalf + kVeilDepth * 0.5f);
        GameObject& band = UiKit::Node(scene, veil.transform(), side > 0.0f ? "Above" : "Below", {0.5f, 0.5f}, {0.0f, y},
                                       {2.0f * kVeilDepth, kVeilDepth});
        UiKit::AddImage(band, Sprite(side > 0.0f ? kVeilUp : kVeilDown), shade);
    }
    auto& group = veil.AddComponent<engine::CanvasGroup>();
    // The veil is there to be seen only; pointer input passes through it.
    group.SetBlocksRaycasts(false);
    return group;
}

}  // namespace

void BuildCelebration(engine::Scene& scene, engine::CanvasGroup& canvasForeground, engine::Camera& overlayCamera,
                      RewardCreating& rewardCreating, GameObject& debugPanel) {
    GameObject& root = scene.CreateObject("ScenarioMosaicIsCollected");
    auto& scenario = root.AddComponent<ScenarioMosaicIsCollected>();
    scenario.canvasForeground = canvasForeground;
    scenario.debugPanel = debugPanel;
    BuildConfetti(scene, scenario);

    GameObject& canvas = UiKit::Canvas(scene, "CelebrationCanvas", kWindowSortingOrder);
    // The canvas is made at the top of the scene and then moved under the scenario's object, so
    // the two belong to one tree.
    canvas.transform().SetParent(&root.transform());
    GameObject& window = UiKit::Fill(scene, canvas.transform(), "MosaicWindow");
    scenario.uiWindow = window;

    scenario.background = BuildVeil(scene, window);

    GameObject& head = UiKit::Node(scene, window.transform(), "HeadPanel", {0.5f, 0.5f}, {0.0f, kHeadY}, {900.0f, 420.0f});
    GameObject& rays = UiKit::Node(scene, head.transform(), "Rays", {0.5f, 0.5f}, {0.0f, 40.0f}, {700.0f, 700.0f});
    UiKit::AddImage(rays, Sprite(MosaicIcons::kRays), engine::ColorFromHex(0xFFE27A, 0.5f));
    // The same 0.5 as the alpha in the image's colour above; change the two together.
    rays.AddComponent<BasicCore::AppearOfImage>().endValue = 0.5f;
    auto& raysSpin = rays.AddComponent<GameHelpers::RotateObjectAnimation>();
    raysSpin.target = &rays.transform();
    raysSpin.minDuration = 14.0f;
    raysSpin.maxDuration = 16.0f;
    GameObject& ribbon = UiKit::Node(scene, head.transform(), "Ribbon", {0.5f, 0.5f}, {0.0f, 40.0f}, {880.0f, 190.0f});
    UiKit::AddImage(ribbon, Sprite(engine::Sprites::kRoundedPanel), engine::ColorFromHex(0xFF5E7E));
    GameObject& title = UiKit::Node(scene, ribbon.transform(), "Title", {0.5f, 0.5f}, {0.0f, 6.0f}, {860.0f, 150.0f});
    UiKit::AddLabel(title, "PICTURE COMPLETE!", 66.0f, kWhite);
    for (float side : {-1.0f, 1.0f}) {
        // Centred at 380 and 120 wide, a star reaches 440 and stays inside the heading's half
        // width of 450. It overlaps the upper corner of the ribbon.
        GameObject& star = UiKit::Node(scene, head.transform(), "Star", {0.5f, 0.5f}, {side * 380.0f, 150.0f}, {120.0f, 120.0f});
        UiKit::AddImage(star, Sprite(engine::Sprites::kStar), kGold);
    }
    GameObject& name = UiKit::Node(scene, head.transform(), "PictureName", {0.5f, 0.5f}, {0.0f, -125.0f}, {900.0f, 90.0f});
    // Left empty here; the scenario keeps the label so that the finished picture's name can be
    // filled in.
    scenario.pictureName = &UiKit::AddLabel(name, "", 60.0f, kGold);
    scenario.pictureName->SetShrinkToFit(true);  // "Autumn Hedgehog by Moonlight" too stays on one line
    scenario.headPanel = Rect(head);

    GameObject& chest = UiKit::Node(scene, window.transform(), "ChestPanel", {0.5f, 0.5f}, {0.0f, kChestY}, {860.0f, 360.0f});
    UiKit::AddImage(chest, Sprite(engine::Sprites::kRoundedPanel), engine::Color{1.0f, 1.0f, 1.0f, 0.14f});
    GameObject& caption = UiKit::Node(scene, chest.transform(), "Caption", {0.5f, 1.0f}, {0.0f, -14.0f}, {800.0f, 70.0f});
    UiKit::AddLabel(caption, "YOUR REWARD", 50.0f, kGold);
    for (int i = 0; i < 3; ++i) {
        // Gives -250, 0 and 250. The nests are 200 wide, so they stand 50 apart and span 700 of
        // the panel's 860.
        const float x = kNestSpacing * static_cast<float>(i - 1);
        GameObject& nest = UiKit::Node(scene, chest.transform(), "Nest" + std::to_string(i), {0.5f, 0.5f}, {x, -50.0f}, {200.0f, 200.0f});
        UiKit::AddImage(nest, Sprite(engine::Sprites::kCircle), engine::Color{0.0f, 0.0f, 0.0f, 0.25f});
        scenario.targetNestRewards.emplace_back(Rect(nest));
        // Written by index, so rewardCubes must already have three places. The nests are appended
        // in the same loop, which keeps nest i and cube i a pair.
        rewardCreating.rewardCubes[static_cast<std::size_t>(i)] = BuildNestCube(scene, Rect(nest), overlayCamera);
    }
    scenario.chestPanel = Rect(chest);

    // This and TargetEndMove are bare marks without an image. They are anchored to the bottom edge
    // and the upper left corner, not to the middle, so they keep their distance from those edges
    // when the window changes shape.
    GameObject& from = UiKit::Node(scene, window.transform(), "TargetChest", {0.5f, 0.0f}, {0.0f, 200.0f}, {10.0f, 10.0f});
    scenario.targetChest = Rect(from);
    GameObject& away = UiKit::Node(scene, window.transform(), "TargetEndMove", {0.0f, 1.0f}, {200.0f, -110.0f}, {10.0f, 10.0f});
    scenario.targetEndMove = Rect(away);
    for (int i = 0; i < 3; ++i) {
        // The three icons start on top of each other in the middle of the window; their order
        // matches that of the nests.
        GameObject& icon = UiKit::Node(scene, window.transform(), "RewardIcon" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 230.0f});
        UiKit::AddImage(icon, Sprite(engine::Sprites::kGlow), engine::ColorFromHex(0xFFE27A, 0.9f));
        scenario.iconCubeRewards.emplace_back(Rect(icon));
    }

    GameObject& tap = UiKit::Node(scene, window.transform(), "TapToContinue", {0.5f, 0.5f}, {0.0f, kTapY}, {800.0f, 80.0f});
    UiKit::AddLabel(tap, "TAP TO CONTINUE", 52.0f, kWhite);
    tap.AddComponent<BasicCore::AppearOfText>().duration = 0.6f;
    auto& tapPulse = tap.AddComponent<GameHelpers::PulseObjectAnimation>();
    tapPulse.sizeEnd = Vector3{0.06f, 0.06f, 0.0f};
    tapPulse.duration = 0.7f;
    tapPulse.ease = engine::Ease::InOutSine;
    scenario.uiTextTapToContinue = tap;
    // Only the window is hidden. The scenario sits on the root above it and stays active, and it
    // holds the window as uiWindow to show it later.
    window.SetActive(false);
}

}  // namespace Korvane
