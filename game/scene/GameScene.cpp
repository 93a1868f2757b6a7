/*
 * Assembles the playing scene in code: templates and assets first, then the board and the
 * controllers, then the interface, with the references between them set along the way. The order
 * carries meaning. Templates are registered before they are looked up by name, objects exist
 * before Scene::Find asks for them, and interface siblings are made from back to front. Levels are
 * not built with the scene; they are registered as templates and handed to the GameController.
 * BuildGameScene is the only entry, and its build scope holds back the waking of the objects until
 * everything is wired.
 */
#include "game/scene/GameScene.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/FacebookManager.h"
#include "game/audio/AudioController.h"
#include "game/board/FloatingNumber.h"
#include "game/board/Level.h"
#include "game/board/NumbersSpawner.h"
#include "game/board/SaveController.h"
#include "game/board/SpawnPoint.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/cubes/CubesMovementSystem.h"
#include "game/economy/Chest.h"
#include "game/economy/CoinWallet.h"
#include "game/economy/MultiplierController.h"
#include "game/economy/RewardCreating.h"
#include "game/economy/RewardPresets.h"
#include "game/economy/RewardsController.h"
#include "game/economy/TypeMultiplier.h"
#include "game/flow/DataLoader.h"
#include "game/flow/GameController.h"
#include "game/helpers/CurrencyDisplayManager.h"
#include "game/scene/Board.h"
#include "game/shared/BoardLayout.h"
#include "game/records/PlayRecords.h"
#include "game/scene/CelebrationBuilder.h"
#include "game/scene/ChestBuilder.h"
#include "game/scene/CoinTemplate.h"
#include "game/scene/CubeCollapsedWindowBuilder.h"
#include "game/scene/CubeTemplate.h"
#include "game/scene/CurrencyDisplayBuilder.h"
#include "game/scene/DebugPanelBuilder.h"
#include "game/scene/Effects.h"
#include "game/scene/PandorasBoxBuilder.h"
#include "game/scene/MosaicHudBuilder.h"
#include "game/scene/MosaicLocationBuilder.h"
#include "game/scene/PauseMenuBuilder.h"
#include "game/scene/RewindButtonBuilder.h"
#include "game/scene/SettingsPanelBuilder.h"
#include "game/scene/StatusBarBuilder.h"
#include "game/scene/TutorialMessageTemplates.h"
#include "game/scene/UiKit.h"
#include "game/ui/BoardCameraFit.h"
#include "game/ui/LightController.h"
#include "game/shared/Data.h"
#include "game/shared/PhysicsLayers.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/MessagesTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialMessageCues.h"
#include "game/ui/UIStatusBarMenu.h"

namespace Korvane {
namespace {

// These names are used twice, once to check the assets up front and once where each asset is wired
// in, so both places must share the constant.
constexpr const char* kCubeSetConfig = "CubeSets/CubeSetConfig";
constexpr const char* kSoundTable = "SoundTable";
constexpr const char* kRewardPresets = "RewardPresets";

// Every shipped asset is loaded before anything is built (the objects wake as the build ends), so
// a missing, damaged or empty one stops the game with its name instead of halfway through.
void RequireAssets() {
    DataLoader::LoadAssets();
    // The results are dropped on purpose: these calls only prove that the assets load, and the
    // builders ask for them again when they need them.
    engine::Resources::Require<CubeSetConfig>(kCubeSetConfig);
    engine::Resources::Require<Pellimor::SoundTable>(kSoundTable);
    engine::Resources::Require<RewardPresets>(kRewardPresets);
}

using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

// The tutorial board: two pairs placed where the hand pointer shows its press and its drop.
constexpr Vector3 kTutorialPress{-1.3f, 0.5f, 3.2f};
// Both the tutorial level, which puts a cube at this point, and the hand, which points above it,
// use the constant, so cube and pointer move together.
constexpr Vector3 kTutorialDrop{1.2f, 0.5f, 6.4f};
// The tutorial hand: its size, where its fingertip lies in its picture (the painted finger's tip,
// from the middle, in picture sizes) and where the tip touches, from over the cube's middle.
constexpr float kHandSize = 1.1f;
constexpr Vector3 kHandTipInPicture{-0.08f, 0.48f, 0.0f};
constexpr Vector3 kHandFingertip{0.35f, -0.2f, -0.35f};
constexpr Vector3 kTutorialSecondPair[2] = {{-1.4f, 0.5f, 7.6f}, {0.3f, 0.5f, 4.8f}};

// The static registers the template on the first call only; later calls return the same prefab,
// whose address the levels can keep.
const engine::Prefab& CubePrefab() {
    static const engine::Prefab& prefab = engine::Prefab::Register({"Cube3D", BuildCubeTemplate});
    return prefab;
}

// The spawn points at the door, firing towards the player over the cubes that rest near it.
void AddSpawnPoints(Scene& scene, GameObject& root, Level& level, const BoardLayout& layout) {
    // One aim serves all the points, which differ only in x.
    const engine::Quaternion aim = engine::LookRotation(layout.spawnAim);
    for (float x : layout.spawnX) {
        GameObject& point = scene.CreateObject("SpawnPoint", &root.transform());
        point.transform().SetPositionAndRotation({x, layout.spawnY, layout.spawnZ}, aim);
        auto& spawn = point.AddComponent<SpawnPoint>();
        spawn.deviationX = layout.spawnDeviationX;
        spawn.deviationZ = layout.spawnDeviationZ;
        spawn.minFireForce = layout.minFireForce;
        spawn.maxFireForce = layout.maxFireForce;
        // The level keeps plain pointers. The points are children of the level's root, so they go
        // when it goes.
        level.spawnPoints.push_back(&spawn);
    }
}

// Runs when a level is made from its template, not while the scene is built, so Data::BoardLayout
// must be set by then. Returns the level so that the tutorial template can add its cubes.
Level& BuildLevel(GameObject& root) {
    const BoardLayout& layout = *Data::BoardLayout;
    auto& level = root.AddComponent<Level>();
    level.cubeSet = engine::Resources::Require<CubeSetConfig>(kCubeSetConfig);
    level.cubeTemplate.prefab = &CubePrefab();
    level.powerFactor = layout.powerFactor;
    AddSpawnPoints(root.scene(), root, level, layout);
    return level;
}

// Furnishes the cube in place with the same function the prefab uses, as a child of the level's
// root, so it is removed with the level. The position is in world space. SetNumber has to wait
// until BuildCubeTemplate has added the Cube3D, and the entry in installedCubes is how the level
// learns of the cube.
void PlaceCube(GameObject& levelRoot, Level& level, Vector3 position, int number) {
    GameObject& cubeObject = levelRoot.scene().CreateObject("Cube3D", &levelRoot.transform());
    BuildCubeTemplate(cubeObject);
    cubeObject.transform().SetPosition(position);
    auto* cube = cubeObject.GetComponent<Cube3D>();
    cube->SetNumber(number);
    level.installedCubes.push_back(cube);
}

void RegisterLevelTemplates(GameController& game) {
    game.baseLevelTemplate.prefab = &engine::Prefab::Register({"BaseLevel", [](GameObject& root) { BuildLevel(root); }});
    game.tutorialLevelTemplate.prefab = &engine::Prefab::Register({"TutorialLevel", [](GameObject& root) {
        Level& level = BuildLevel(root);
        // The hand shows the two 2s being joined, which makes a third 4 beside the pair placed
        // below. Joining two of those gives the 8 and the 4 that the later steps count on.
        PlaceCube(root, level, kTutorialPress, 2);
        PlaceCube(root, level, kTutorialDrop, 2);
        PlaceCube(root, level, kTutorialSecondPair[0], 4);
        PlaceCube(root, level, kTutorialSecondPair[1], 4);
    }});
}

void BuildAudio(Scene& scene) {
    GameObject& object = scene.CreateObject("AudioController");
    auto& audio = object.AddComponent<Pellimor::AudioController>();
    audio.soundTable = engine::Resources::Require<Pellimor::SoundTable>(kSoundTable);
    // Each source sits on a child object of its own, named after its use. The lambda returns a
    // Ref, so its result fits the single music slot as well as the pools.
    auto source = [&](const char* name, bool loop) {
        GameObject& child = scene.CreateObject(name, &object.transform());
        auto& s = child.AddComponent<engine::AudioSource>();
        s.SetLoop(loop);
        return engine::Ref<engine::AudioSource>(s);
    };
    audio.as_Muzic = source("Music", true);
    // Several sources of one kind let its sounds overlap. The frequent ones, cube hits and coins,
    // get six each, the interface only two.
    auto pool = [&](const char* name, int count) {
        Pellimor::AudioController::Sources sources;
        for (int i = 0; i < count; ++i) sources.push_back(source(name, false));
        return sources;
    };
    audio.as_UI = pool("UI", 2);
    audio.as_Effects = pool("Effects", 4);
    audio.as_CubeHit = pool("CubeHit", 6);
    audio.as_RisingCombo = pool("RisingCombo", 3);
    audio.as_Coin = pool("Coin", 6);
}

// Merge values fly to the slice counter; bigger multipliers show bigger numbers.
void BuildNumbersSpawner(Scene& scene) {
    GameObject& target = scene.CreateObject("NumbersTarget");
    GameObject& object = scene.CreateObject("NumbersSpawner");
    auto& spawner = object.AddComponent<NumbersSpawner>();
    // The spawner holds the target's transform and not a position, so moving the NumbersTarget
    // object moves the point the numbers fly to.
    spawner.moveTarget = &target.transform();
    spawner.speedMoveToTarget = 1.0f;
    spawner.stackStep = {0.0f, 0.0f, -0.8f};  // towards the camera: a line further down the screen
    spawner.curveAcceleration = engine::AnimationCurve::EaseInOut(0.0f, 0.05f, 0.8f, 0.6f);
    // The list is indexed directly by multiplier level, so slot 0 exists but stays without a
    // template.
    spawner.numberTemplates.resize(TypeMultiplierCount);
    for (int level = 1; level < TypeMultiplierCount; ++level) {
        // Looks the template up by name, which works only after RegisterEffectTemplates has run.
        // The loop covers the same levels as the registration there.
        spawner.numberTemplates[static_cast<std::size_t>(level)].prefab =
            engine::Prefab::Find(FloatingNumberTemplateName(level));
    }
}

void BuildMultiplier(Scene& scene, engine::Transform& hud) {
    GameObject& bar = UiKit::Node(scene, hud, "MultiplierBar", {0.5f, 1.0f}, {0.0f, -300.0f}, {520.0f, 34.0f});
    // Solid like the badge, so a cube thrown up behind the bar never shows through it.
    UiKit::AddImage(bar, std::string(engine::Sprites::kRoundedPanel), engine::ColorFromHex(0x6B97B8));
    GameObject& fill = UiKit::Fill(scene, bar.transform(), "Fill");
    auto& fillImage = UiKit::AddImage(fill, std::string(engine::Sprites::kRoundedPanel), engine::ColorFromHex(0xFFC93C));
    // The bar shows its value by how much of the image is filled, so the object keeps its full
    // size and rounded outline.
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    // A solid dark badge keeps the coloured label readable over the light far wall and over a cube
    // thrown up behind it.
    GameObject& badge = UiKit::Node(scene, hud, "MultiplierBadge", {0.5f, 1.0f}, {0.0f, -338.0f}, {170.0f, 80.0f});
    UiKit::AddImage(badge, std::string(engine::Sprites::kRoundedPanel), engine::ColorFromHex(0x374F77));
    // A sibling of the badge made after it, so the text lies on top. The multiplier's glow in
    // Effects.cpp repeats this anchor and offset.
    GameObject& text = UiKit::Node(scene, hud, "MultiplierLabel", {0.5f, 1.0f}, {0.0f, -345.0f}, {300.0f, 70.0f});
    auto& label = UiKit::AddLabel(text, "x1", 56.0f, engine::Color{1.0f});

    GameObject& object = scene.CreateObject("MultiplierController");
    auto& multiplier = object.AddComponent<MultiplierController>();
    multiplier.uiIndicator = &fillImage;
    multiplier.uiTextIndicator = &label;
    multiplier.poofSFXTemplate = engine::Prefab::Find(kMultiplierPoofName);
    // One colour per multiplier value, warming from white through green and gold to pink and violet.
    const std::vector<engine::Color> stops = {engine::ColorFromHex(0xFFFFFF), engine::ColorFromHex(0x9BE15D),
                                              engine::ColorFromHex(0x4DD4FF), engine::ColorFromHex(0xFFC93C),
                                              engine::ColorFromHex(0xFF8A3D), engine::ColorFromHex(0xFF4FA3),
                                              engine::ColorFromHex(0xB06CFF)};
    for (int value = 0; value < TypeMultiplierCount; ++value) {
        // Spreads the values evenly over the stops. The cast comes before the division, which
        // would otherwise give 0 for every value but the last. Seven stops make six spans, so with
        // 22 as the top value, 11 falls on 11 / 22 x 6 = 3, exactly the gold stop, and 10 gives
        // 2.73, which is 73% of the way from blue to gold.
        const float along = static_cast<float>(value) / (TypeMultiplierCount - 1) * static_cast<float>(stops.size() - 1);
        const auto from = static_cast<std::size_t>(along);
        // The top value lands exactly on the last stop, where from + 1 would be past the end. The
        // min makes it blend that stop with itself.
        const std::size_t to = std::min(from + 1, stops.size() - 1);
        multiplier.colorsMultiplier.push_back(glm::mix(stops[from], stops[to], along - static_cast<float>(from)));
    }
}

// A world-space pointer: a fingertip that shows the press and the drop over the tutorial cubes.
void BuildTutorial(Scene& scene, engine::Transform& hud) {
    // Two objects on purpose: this one carries the HandTutorial and its points and stays active,
    // while HandRoot carries the pictures and can be switched off without stopping the component.
    GameObject& handObject = scene.CreateObject("HandTutorial");
    GameObject& root = scene.CreateObject("HandRoot");
    auto unlit = [](engine::Color color, std::string_view sprite) {
        auto material = std::make_shared<engine::Material>("Hand", color);
        material->unlit = true;
        // If no sprite has that name, the quad stays a plain patch of its colour.
        if (auto found = engine::Sprites::Find(sprite)) material->mainTexture = found->texture;
        return material;
    };
    auto quad = [&](const char* name, engine::Transform& parent, float size, engine::Color color, std::string_view sprite) {
        GameObject& object = scene.CreateObject(name, &parent);
        object.transform().SetLocalScale(Vector3{size});
        // Tilted most of the way towards lying flat, so the picture faces a camera that looks down
        // on the board.
        object.transform().SetLocalRotation(engine::Euler({75.0f, 0.0f, 0.0f}));
        auto& renderer = object.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad),
                                                                   unlit(color, sprite));
        renderer.castShadows = false;
        return &object.transform();
    };
    auto& hand = handObject.AddComponent<HandTutorial>();
    hand.root = &root.transform();
    hand.circle = quad("Circle", root.transform(), 1.3f, engine::Color{1.0f, 1.0f, 1.0f, 0.9f}, engine::Sprites::kRing);
    // The fingertip touches the near right edge of the cube's top, so the hand leaves its number
    // in view; the hand hangs from its fingertip, so its press (a shrink) keeps the tip in place.
    GameObject& fingertip = scene.CreateObject("Hand", &root.transform());
    fingertip.transform().SetLocalPosition(kHandFingertip);
    engine::Transform& picture = *quad("Picture", fingertip.transform(), kHandSize, engine::Color{1.0f}, engine::Sprites::kHand);
    // Shifts the picture by the reverse of its tip's offset, so the tip lands on the parent's
    // origin. The offset must be scaled and turned first, because the quad is: (-0.08, 0.48, 0) x
    // 1.1 = (-0.088, 0.528, 0), which 75 degrees about x turns to about (-0.088, 0.137, 0.51), so
    // the picture moves by (0.088, -0.137, -0.51). Change the tilt or the size and the shift
    // follows.
    picture.SetLocalPosition(-(picture.localRotation() * (kHandTipInPicture * kHandSize)));
    hand.hand_root = &fingertip.transform();
    // Overrides the size given to the quad, so the ring is unseen until it is scaled up.
    hand.circle->SetLocalScale(Vector3{0.0f});
    for (Vector3 at : {kTutorialPress, kTutorialDrop}) {
        GameObject& point = scene.CreateObject("HandPoint", &handObject.transform());
        // Lifts the point over the cube and a little towards the player. The press at (-1.3, 0.5,
        // 3.2) gives (-1.3, 1.8, 2.9), which is 0.8 above the top of a unit cube.
        point.transform().SetPosition(at + Vector3{0.0f, 1.3f, -0.3f});
        // The order counts: the press comes first, then the drop.
        hand.points.push_back(&point.transform());
    }
    // Only the pictures are hidden; the component on the other object keeps its references to
    // them.
    root.SetActive(false);
    GameObject& hint = UiKit::Node(scene, hud, "TutorialHint", {0.5f, 1.0f}, {0.0f, -440.0f}, {760.0f, 100.0f});
    UiKit::AddImage(hint, std::string(engine::Sprites::kRoundedPanel), engine::Color{0.05f, 0.08f, 0.2f, 0.72f});
    UiKit::AddLabel(UiKit::Fill(scene, hint.transform(), "Text"), "Drag a cube onto its twin", 44.0f, engine::Color{1.0f});
    hint.SetActive(false);
    hand.hint = hint;

    GameObject& object = scene.CreateObject("Tutorial");
    auto& tutorial = object.AddComponent<Tutorial>();
    tutorial.handTutorial = &hand;
    tutorial.parentMessagesTutorial = &hud;
    tutorial.messages = RegisterTutorialMessages();
    object.AddComponent<TutorialMessageCues>();
    // After the hand's pair the board holds an 8 and a 4 (or three 4s); each step adds a few pairs
    // to that and leaves, fully merged, no pair behind: 16, 8, 4 after the first, then 32, 16, 8, 4.
    tutorial.listNumbersStep = {{{2, 8, 4, 2}}, {{4, 16, 2, 8, 2}}};
}

// The chest sits in the near right corner, in view, where the coins fly to.
void BuildEconomy(Scene& scene, engine::Transform& runtime) {
    GameObject& chest = scene.CreateObject("Chest");
    chest.transform().SetPositionAndRotation({1.9f, 0.0f, -0.95f}, engine::Euler({0.0f, -20.0f, 0.0f}));
    BuildChest(chest);

    GameObject& rewards = scene.CreateObject("RewardsController");
    auto& controller = rewards.AddComponent<RewardsController>();
    controller.rewardPresets = engine::Resources::Require<RewardPresets>(kRewardPresets);
    controller.parentRuntime = &runtime;

    BuildPandorasBoxSpawner(scene);
}

// The camera keeps the board clear of the HUD's panels at every window size.
void FitBoardBetweenPanels(Scene& scene, engine::Camera& camera) {
    auto& fit = camera.gameObject().AddComponent<BoardCameraFit>();
    fit.camera = camera;
    // Finds the panels by name and dereferences at once, so each must already exist and have a
    // RectTransform. Renaming a HUD object means changing its name in the lists below as well.
    const auto rect = [&](const char* name) { return engine::Ref(*scene.Find(name)->GetComponent<engine::RectTransform>()); };
    for (const char* name : {"StatusGold", "BoxMeter", "Score", "SettingsButton", "MultiplierBar", "MultiplierBadge"}) {
        fit.topPanels.push_back(rect(name));
    }
    for (const char* name : {"ButtonMosaic", "SliceCounter"}) fit.bottomPanels.push_back(rect(name));
    const BoardLayout& layout = *Data::BoardLayout;
    // The outer faces of the walls count as part of the board: a half width of 3 with walls 0.5
    // thick would give a box from -3.5 to 3.5. The near and far ends are widened the same way, the
    // floor and the top are not.
    const float side = layout.halfWidth + layout.wallThickness;
    fit.boxMin = {-side, layout.floorTopY, layout.nearZ - layout.wallThickness};
    fit.boxMax = {side, layout.viewTopY, layout.farZ + layout.wallThickness};
}

// Needs the effect templates and the assets in place: BuildNumbersSpawner finds its templates by
// name, and BuildAudio and BuildEconomy fetch required assets.
void BuildControllers(Scene& scene) {
    // Made first because BuildEconomy hands it to the RewardsController as the parent for what
    // appears during play.
    engine::Transform& runtime = scene.CreateObject("Runtime").transform();
    scene.CreateObject("Data").AddComponent<DataLoader>();
    auto& game = scene.CreateObject("GameController").AddComponent<GameController>();
    RegisterLevelTemplates(game);
    scene.CreateObject("SaveController").AddComponent<SaveController>();
    GameObject& analytics = scene.CreateObject("Analytics");
    analytics.AddComponent<AnalyticsController>();
    analytics.AddComponent<FacebookManager>();
    scene.CreateObject("CubesMovementSystem").AddComponent<CubesMovementSystem>();
    BuildAudio(scene);
    BuildNumbersSpawner(scene);
    BuildEconomy(scene, runtime);
    scene.CreateObject("PlayRecords").AddComponent<PlayRecords>();
}

}  // namespace

void BuildGameScene(Scene& scene, bool debugPanel) {
    RegisterEffectTemplates();
    CubePrefab();
    // Must stay above RequireAssets, which loads the reward presets that know the coin by this
    // name.
    engine::Prefab::Register({kCoinTemplateName, BuildCoinTemplate});
    RequireAssets();
    // Lasts until the function returns. Components added below often get their references only
    // some lines later, and without the scope they could wake before these are set.
    engine::Scene::BuildScope build(scene);
    BuildBoard(scene);
    BuildControllers(scene);

    GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
    // Sits on the canvas itself, so one alpha fades the HUD and the mosaic menu together. The
    // record window and the celebration both receive it.
    auto& foreground = canvas.AddComponent<engine::CanvasGroup>();
    GameObject& hud = UiKit::Fill(scene, canvas.transform(), "Hud");
    UIStatusBarMenu& statusBar = BuildStatusBar(hud.transform());
    BuildScoreLabel(hud.transform());
    BuildMultiplier(scene, hud.transform());
    BuildBoxMeter(scene, hud.transform());

    // The light and the main camera are looked up by name and used without a null check, so both
    // must exist before this point.
    GameObject& light = *scene.Find("Directional Light");
    light.AddComponent<GameHelpers::LightController>().lightShadow = light.GetComponent<engine::Light>();
    auto& mainCamera = *scene.Find("Main Camera")->GetComponent<engine::Camera>();
    // Clears one bit of a full mask, so the main camera draws every layer but this one. Objects on
    // it are left to the overlay camera; otherwise they would show up a second time among the
    // board's.
    mainCamera.SetCullingMask(~(1u << PhysicsLayers::kOverUi));
    engine::Camera& overlayCamera = BuildOverlayCamera(scene);
    // The HUD comes before the panels, cards and veils, so they draw over it.
    BuildMosaicHud(scene, hud.transform(), overlayCamera);
    BuildRewind(hud.transform());
    // Kept because the pause menu built further down needs it.
    SettingsPanel& settings = BuildSettingsPanel(hud.transform());
    BuildTutorial(scene, hud.transform());
    GameObject& debug = BuildDebugPanel(hud.transform(), debugPanel);
    // A child of the canvas and not of the HUD, so hiding the HUD leaves it alone. BuildLocations
    // receives both.
    GameObject& mosaicMenu = BuildMosaicLocation(scene, canvas.transform());
    BuildLocations(scene, hud, mosaicMenu);
    BuildPauseMenu(hud.transform(), settings);

    // Must exist before the window, whose builder stores the record cube in it. The celebration
    // takes the same component afterwards, with the cube already set.
    auto& rewardCreating = scene.CreateObject("RewardCreating").AddComponent<RewardCreating>();
    BuildCubeCollapsedWindow(scene, foreground, overlayCamera, rewardCreating);
    BuildCelebration(scene, foreground, overlayCamera, rewardCreating, debug);
    // Waits until all the panels it looks up by name have been built.
    FitBoardBetweenPanels(scene, mainCamera);
    // Relies on the gold counter having a direct or nested child named Coin, as the flyers end
    // their flight there.
    engine::Transform& coinIcon = *statusBar.statusGold->transform().Find("Coin");
    // Comes last because it joins both ends: the display needs the status bar's icon as its
    // target, and the status bar needs the finished display.
    statusBar.currencyDisplay = BuildCurrencyDisplay(scene, coinIcon, std::make_shared<CoinWallet>());
}

}  // namespace Korvane
