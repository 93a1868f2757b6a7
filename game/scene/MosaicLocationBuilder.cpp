/*
 * Assembles the mosaic's place in the world and its menu, then the switch between it and the
 * board. BuildMosaicLocation registers templates and icons, sets up camera, light and backdrop,
 * creates the controller, loads the pictures into it and passes it to the slot and menu builders,
 * which store their objects in its fields and bind buttons to it. BuildLocations has to come
 * after: it finds both cameras and lights by name and hands them, with the two menus and a
 * curtain, to a LocationController.
 */
#include "game/scene/MosaicLocationBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/mosaic/CameraMosaic.h"
#include "game/mosaic/LocationController.h"
#include "game/mosaic/MosaicButtons.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicLocation.h"
#include "game/scene/MosaicIcons.h"
#include "game/scene/MosaicInfoCardBuilder.h"
#include "game/scene/MosaicTemplates.h"
#include "game/scene/UiKit.h"
#include "game/shared/PhysicsLayers.h"
#include "game/ui/ButtonBase.h"
#include "game/ui/CameraConstantWidth.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr Vector3 kCentre{kMosaicLocationX, 0.6f, 0.0f};
// A little more than the width of the view (about 8.3), so with one slot centred the middles of
// its neighbours lie off screen.
constexpr float kSlotSpacing = 9.0f;
constexpr float kCameraHalfHeight = 7.4f;  // an 8.3-unit-wide view on a 9:16 screen: room for the arrows
constexpr int kPictureCount = 20;
// The curtain covers canvases of a lower order, so a canvas that should vanish behind it has to
// stay below 100.
constexpr int kCurtainSortingOrder = 100;

const engine::Color kPanelBlue = engine::ColorFromHex(0x2E3F73);
const engine::Color kGold = engine::ColorFromHex(0xFFD54A);

GameObject& Child(GameObject& parent, std::string name) { return parent.scene().CreateObject(std::move(name), &parent.transform()); }

// A round button with an icon, pressed with a little squeeze.
Pellimor::ButtonBase& RoundButton(engine::Scene& scene, engine::Transform& parent, const char* name, Vector2 anchor,
                                  Vector2 position, std::string_view icon, engine::Image** iconImage = nullptr) {
    GameObject& object = UiKit::Node(scene, parent, name, anchor, position, {140.0f, 140.0f});
    UiKit::AddImage(object, std::string(engine::Sprites::kCircle), kPanelBlue, true);
    GameObject& iconObject = UiKit::Node(scene, object.transform(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {88.0f, 88.0f});
    engine::Image& image = UiKit::AddImage(iconObject, std::string(icon), engine::Color{1.0f});
    // Handed out only when the caller asks, for icons that are needed again: the back arrow is
    // turned and the exit icon goes to the controller.
    if (iconImage) *iconImage = &image;
    return object.AddComponent<Pellimor::ButtonBase>();
}

engine::Camera& BuildCameraAndLight(engine::Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Mosaic Camera");
    // The camera looks along +z, so a smaller z is nearer the viewer; the glow at 2 and the
    // inventory at -1.5 depend on this.
    cameraObject.transform().SetPosition(kCentre + Vector3{0.0f, 0.0f, -20.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kCameraHalfHeight);
    camera.SetClearColor(engine::ColorFromHex(0x1B2547));
    // Clears one bit of a full mask: this camera draws each layer except kOverUi, so objects on
    // that layer stay out of its view.
    camera.SetCullingMask(~(1u << PhysicsLayers::kOverUi));
    auto& fit = cameraObject.AddComponent<GameHelpers::CameraConstantWidth>();
    fit.DefaultResolution = {1080.0f, 1920.0f};
    fit.FitWhole = true;

    auto& effect = cameraObject.AddComponent<CameraMosaic>();
    effect._camera = camera;
    effect._enlargedSize = 10.0f;

    GameObject& lightObject = scene.CreateObject("Mosaic Light");
    lightObject.transform().SetRotation(engine::LookRotation(Vector3{-0.25f, -0.35f, 1.0f}));
    auto& light = lightObject.AddComponent<engine::Light>();
    light.shadows = false;
    light.ambientSky = engine::Color{0.75f, 0.75f, 0.8f, 1.0f};
    return camera;
}

// A warm glow behind the pictures, so the dark backdrop reads as a stage.
void BuildBackdrop(engine::Scene& scene) {
    GameObject& glow = scene.CreateObject("MosaicGlow");
    glow.transform().SetPosition(kCentre + Vector3{0.0f, 0.2f, 2.0f});
    glow.transform().SetLocalScale(Vector3{16.0f, 16.0f, 1.0f});
    auto material = std::make_shared<engine::Material>("MosaicGlow", engine::ColorFromHex(0x5B6FD6, 0.55f));
    material->unlit = true;
    // If the sprite isn't registered, the quad stays untextured and shows as a plain tinted
    // square.
    if (auto sprite = engine::Sprites::Find(engine::Sprites::kGlow)) material->mainTexture = sprite->texture;
    glow.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad), material).castShadows = false;
}

void BuildSlots(engine::Scene& scene, MosaicController& controller) {
    GameObject& root = scene.CreateObject("MosaicLocations");
    for (int j = 0; j < 3; ++j) {
        GameObject& anchor = Child(root, "Root" + std::to_string(j));
        // j - 1 puts the middle slot on the centre: with kMosaicLocationX at 100 the anchors stand
        // at x 91, 100 and 109.
        anchor.transform().SetPosition(kCentre + Vector3{kSlotSpacing * static_cast<float>(j - 1), 0.0f, 0.0f});
        controller.locationRoots[static_cast<std::size_t>(j)] = &anchor.transform();
        // The slot object itself isn't placed here; the positions are held by the anchors, kept
        // under the same index in locationRoots.
        GameObject& slot = Child(root, "MosaicLocation" + std::to_string(j));
        auto& location = slot.AddComponent<MosaicLocation>();
        location._transform = &slot.transform();
        controller.mosaicLocations[static_cast<std::size_t>(j)] = &location;
    }
    GameObject& inventory = Child(root, "InventoryRoot");
    // With a half height of 7.4 around y 0.6 the view reaches down to -6.8, so this point at -5.0
    // lies 1.8 above its lower edge. The -1.5 in z brings it in front of the pictures.
    inventory.transform().SetPosition(kCentre + Vector3{0.0f, -5.6f, -1.5f});
    controller.inventoryRoot = &inventory.transform();
}

GameObject& BuildMenu(engine::Scene& scene, engine::Transform& parent, MosaicController& controller) {
    GameObject& menu = UiKit::Fill(scene, parent, "MosaicMenu");
    // Anchors are shares of the parent with y counted upwards, so offsets from the top or right
    // edge are negative to go inwards.
    const Vector2 topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f}, left{0.0f, 0.5f}, right{1.0f, 0.5f};

    engine::Image* exitIcon = nullptr;
    auto& exit = RoundButton(scene, menu.transform(), "ButtonExitMain", topLeft, {40.0f, -56.0f}, MosaicIcons::kHome, &exitIcon);
    auto& exitHandler = exit.gameObject().AddComponent<ButtonExitMain>();
    exit.onClick.Add(&exitHandler, &ButtonExitMain::ClickButton);
    controller.uiButtonExitMain = &exit;
    controller.uiIconButton = exitIcon;

    auto& info = RoundButton(scene, menu.transform(), "ButtonInfo", topRight, {-40.0f, -56.0f}, MosaicIcons::kInfo);
    auto& infoHandler = info.gameObject().AddComponent<ButtonInfo>();
    info.onClick.Add(&infoHandler, &ButtonInfo::ClickButton);

    GameObject& title = UiKit::Node(scene, menu.transform(), "Title", {0.5f, 1.0f}, {0.0f, -70.0f}, {600.0f, 110.0f});
    UiKit::AddLabel(title, "MOSAIC", 84.0f, kGold);

    engine::Image* backIcon = nullptr;
    auto& back = RoundButton(scene, menu.transform(), "ButtonBack", left, {24.0f, 0.0f}, MosaicIcons::kChevron, &backIcon);
    // The chevron is painted pointing right; half a turn of the icon alone makes it point back.
    backIcon->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // The lambda holds the controller by reference, so the controller must live as long as the
    // button can be pressed.
    back.onClick.Add(&controller, [&controller] { controller.ScrollBack(false); });
    controller.uiButtonBack = back.gameObject();
    auto& forward = RoundButton(scene, menu.transform(), "ButtonForward", right, {-24.0f, 0.0f}, MosaicIcons::kChevron);
    forward.onClick.Add(&controller, [&controller] { controller.ScrollForward(false); });

    // How many pieces of the batch are still to fly, beside the point they fly from.
    GameObject& pill = UiKit::Node(scene, menu.transform(), "PiecesIndicator", {0.5f, 0.0f}, {0.0f, 150.0f}, {240.0f, 110.0f});
    UiKit::AddImage(pill, std::string(engine::Sprites::kRoundedPanel), kPanelBlue);
    GameObject& icon = UiKit::Node(scene, pill.transform(), "Icon", left, {20.0f, 0.0f}, {76.0f, 76.0f});
    UiKit::AddImage(icon, std::string(MosaicIcons::kPuzzle), kGold);
    GameObject& count = UiKit::Node(scene, pill.transform(), "Count", right, {-24.0f, 0.0f}, {120.0f, 96.0f});
    controller.uiTextIndicator = &UiKit::AddLabel(count, "0", 72.0f, engine::Color{1.0f});
    // Added after the menu's other children, so that the card lies over the buttons, the title and
    // the counter.
    BuildMosaicInfoCard(scene, menu.transform(), controller);
    menu.SetActive(false);
    return menu;
}

}  // namespace

GameObject& BuildMosaicLocation(engine::Scene& scene, engine::Transform& menuParent) {
    // Templates and icons come first: the install effect is looked up among the templates further
    // down, and the menu's buttons use the icons by name.
    RegisterMosaicTemplates();
    MosaicIcons::RegisterMosaicIcons();
    BuildCameraAndLight(scene);
    BuildBackdrop(scene);

    GameObject& object = scene.CreateObject("MosaicController");
    auto& controller = object.AddComponent<MosaicController>();
    controller.curveLocationMovement = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The view breathes out a little mid-slide and back in.
    controller.curveCameraMovementUp =
        engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.35f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // Pieces overshoot their home a touch and settle.
    controller.CurveEasePieceMosaic =
        engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.4f}, {0.75f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    controller.fxInstallationEffect = engine::Prefab::Find(kPieceInstallEffectName);
    for (int i = 1; i <= kPictureCount; ++i) {
        // Pictures are tried in number order and one that fails to load is skipped, which closes
        // the gap: with Mosaic7 absent, Mosaic8 takes index 6. An index into mosaics is therefore
        // not always the picture's number minus one.
        if (auto data = engine::Resources::Load<MosaicData>("Mosaics/Mosaic" + std::to_string(i))) {
            controller.mosaics.push_back(std::move(data));
        }
    }
    BuildSlots(scene, controller);
    return BuildMenu(scene, menuParent, controller);
}

void BuildLocations(engine::Scene& scene, GameObject& gameMenu, GameObject& mosaicMenu) {
    GameObject& curtainCanvas = UiKit::Canvas(scene, "CurtainCanvas", kCurtainSortingOrder);
    GameObject& curtainObject = UiKit::Fill(scene, curtainCanvas.transform(), "Curtain");
    UiKit::AddImage(curtainObject, std::string(engine::Sprites::kWhite), engine::ColorFromHex(0x0E1430), true);
    auto& curtain = curtainObject.AddComponent<engine::CanvasGroup>();
    // The curtain starts clear: its image is opaque, and the group's alpha decides how much of it
    // shows.
    curtain.SetAlpha(0.0f);

    auto& location = scene.CreateObject("LocationController").AddComponent<LocationController>();
    // These lookups need all four objects to exist under exactly these names. The two mosaic ones
    // come from BuildCameraAndLight, so BuildMosaicLocation has to run earlier, and renaming an
    // object there means renaming it here.
    location.mainCamera = scene.Find("Main Camera")->GetComponent<engine::Camera>();
    location.mosaicCamera = scene.Find("Mosaic Camera")->GetComponent<engine::Camera>();
    location.mainLight = scene.Find("Directional Light")->GetComponent<engine::Light>();
    location.mosaicLight = scene.Find("Mosaic Light")->GetComponent<engine::Light>();
    location.gameMenu = gameMenu;
    location.mosaicMenu = mosaicMenu;
    location.curtain = curtain;
}

}  // namespace Korvane
