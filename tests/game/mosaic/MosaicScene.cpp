/*
 * This fixture assembles the mosaic location without the game's own scene: camera, counters, next
 * tile, completion scenario, three picture slots and the controller that joins them. Start does
 * all of it in one build scope, then looks up the two counters and runs a frame, after which a
 * test can use the fixture's pointers. The event hub, the presets, the inventory and the input
 * backend are global, so they are set here for each fixture. Pictures come from PictureTemplate,
 * which makes a prefab, and Picture, which wraps a prefab in data with a chosen progress and
 * price.
 */
#include "tests/game/mosaic/MosaicScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/Cube3DReward.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/cubes/CubePresets.h"
#include "game/economy/Inventory.h"
#include "game/economy/RewardCreating.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/mosaic/CameraMosaic.h"
#include "game/mosaic/Mosaic.h"
#include "game/mosaic/MosaicButtons.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicLocation.h"
#include "game/mosaic/NextTileForUI.h"
#include "game/mosaic/PieceMosaic.h"
#include "game/mosaic/ScenarioMosaicIsCollected.h"
#include "game/mosaic/SliceCounter.h"
#include "game/scene/MosaicTemplates.h"
#include "game/scene/RewardCubeBuilder.h"
#include "game/ui/ButtonBase.h"

namespace Korvane::testing {
namespace {

using engine::GameObject;

// The new object is created in the parent's scene and attached to the parent's transform.
GameObject& Child(GameObject& parent, std::string name) { return parent.scene().CreateObject(std::move(name), &parent.transform()); }

engine::RectTransform& Rect(GameObject& object) { return object.AddComponent<engine::RectTransform>(); }

// The button and the two labels are handed back through references to pointers, so the fixture's
// own members are filled in for the tests to read.
void BuildCounters(engine::Scene& scene, ButtonMosaic*& button, engine::Label*& piecesText,
                   engine::Label*& sliceText) {
    GameObject& buttonObject = scene.CreateObject("ButtonMosaic");
    button = &buttonObject.AddComponent<ButtonMosaic>();
    button->root = &buttonObject.transform();

    auto& pieces = scene.CreateObject("MosaicCounter").AddComponent<MosaicCounter>();
    pieces.buttonMosaic = button;
    GameObject& root = scene.CreateObject("MosaicCounterRoot");
    pieces.rootMosaicCounter = root;
    piecesText = &Child(root, "Text").AddComponent<engine::Label>();
    pieces.uiTextIndicator = piecesText;
    pieces.uiIndicator = Child(root, "Badge");
    GameObject& prompt = scene.CreateObject("PlacePrompt");
    pieces.uiPlacePrompt = prompt;
    pieces.uiPlacePromptText = &Child(prompt, "Text").AddComponent<engine::Label>();

    auto& slice = scene.CreateObject("SliceCounter").AddComponent<SliceCounter>();
    GameObject& sliceRoot = scene.CreateObject("SliceRoot");
    slice.rootSliceCounter = &sliceRoot.transform();
    slice.uiBackground = &Child(sliceRoot, "Background").AddComponent<engine::Image>();
    // Each entry of uiIlluminations needs its own image, so the loop takes the entries by
    // reference and fills however many there are.
    for (auto& glow : slice.uiIlluminations) glow = &Child(sliceRoot, "Glow").AddComponent<engine::Image>();
    slice.uiIndicator = &Child(sliceRoot, "Fill").AddComponent<engine::Image>();
    // The bar starts empty, to match a slice counter with no progress.
    slice.uiIndicator->SetFillAmount(0.0f);
    sliceText = &Child(sliceRoot, "Text").AddComponent<engine::Label>();
    slice.uiTextIndicator = sliceText;

    GameObject& tileObject = scene.CreateObject("NextTileForUI");
    auto& tile = tileObject.AddComponent<NextTileForUI>();
    GameObject& piece = Child(tileObject, "Piece");
    // The renderer has to be added before the lines below, since GetComponent looks up the
    // MeshRenderer on this same object.
    AddPieceRenderer(piece);
    tile.piece = &piece.AddComponent<PieceMosaic>();
    tile.rendererNextTile = piece.GetComponent<engine::MeshRenderer>();
}

// Besides the window's panels and targets, this builds the RewardCreating object, whose cubes hang
// under the same window.
void BuildScenario(engine::Scene& scene, ScenarioMosaicIsCollected& scenario) {
    GameObject& foreground = scene.CreateObject("Foreground");
    scenario.canvasForeground = &foreground.AddComponent<engine::CanvasGroup>();
    GameObject& window = scene.CreateObject("Window");
    scenario.uiWindow = window;
    scenario.background = &Child(window, "Background").AddComponent<engine::CanvasGroup>();
    scenario.headPanel = &Rect(Child(window, "Head"));
    scenario.chestPanel = &Rect(Child(window, "Chest"));
    scenario.uiTextTapToContinue = Child(window, "TapToContinue");
    scenario.targetChest = &Rect(Child(window, "TargetChest"));
    scenario.targetEndMove = &Rect(Child(window, "TargetEndMove"));
    auto& rewards = scene.CreateObject("RewardCreating").AddComponent<RewardCreating>();
    // Icons, nests and cubes are filled in step, so index i means the same reward in all three
    // lists.
    for (int i = 0; i < 3; ++i) {
        scenario.iconCubeRewards.emplace_back(&Rect(Child(window, "Icon" + std::to_string(i))));
        scenario.targetNestRewards.emplace_back(&Rect(Child(window, "Nest" + std::to_string(i))));
        GameObject& cubeRoot = Child(window, "RewardCube" + std::to_string(i));
        GameObject& cube = Child(cubeRoot, "Cube");
        rewards.rewardCubes[static_cast<std::size_t>(i)] = {cubeRoot, BuildRewardCube(cube)};
    }
    // The window is hidden only after everything in it has been created and wired.
    window.SetActive(false);
}

}  // namespace

// A negative piece count means a full grid, so 3 columns by 3 rows gives 9 pieces; any other value
// is used as it is, which allows a picture with fewer pieces than cells.
engine::Prefab PictureTemplate(int columns, int rows, int pieces) {
    const int count = pieces < 0 ? columns * rows : pieces;
    // The sizes are captured by value because the prefab is returned and its builder runs after
    // this function has ended.
    return engine::Prefab("Picture", [columns, rows, count](GameObject& root) {
        GameObject& grid = Child(root, "grid");
        GameObject& body = Child(root, "body");
        auto& mosaic = root.AddComponent<Mosaic>();
        for (int i = 0; i < count; ++i) {
            GameObject& piece = Child(body, "Piece" + std::to_string(i));
            // Pieces fill the rows from left to right: with 3 columns, piece 7 lands at x = 7 % 3
            // = 1 and y = 7 / 3 = 2.
            piece.transform().SetLocalPosition({static_cast<float>(i % columns), static_cast<float>(i / columns), 0.0f});
            AddPieceRenderer(piece);
            mosaic.piecesMosaic.emplace_back(&piece.AddComponent<PieceMosaic>());
        }
        mosaic.grid = grid;
        mosaic.body = &body.transform();
        mosaic.Col = columns;
        mosaic.Row = rows;
        // The grid object starts inactive, while the body with the pieces stays active.
        grid.SetActive(false);
    });
}

// Each test starts with empty preferences; a second game inside a test keeps them.
void MosaicScene::SetUp() { engine::Prefs::OpenInMemory(); }

MosaicScene::MosaicScene() {
    // The root has to be set before the two loads below, which look for their assets under it.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    engine::Input::SetBackend(&input);
    Data::CubePresets = engine::Resources::Load<CubePresets>("CubePresets");
    Data::Inventory = engine::Resources::Load<Inventory>("Inventory");
}

// The backend is a member of this fixture, so the global pointer to it must be cleared before the
// member goes away.
MosaicScene::~MosaicScene() { engine::Input::SetBackend(nullptr); }

std::shared_ptr<MosaicData> MosaicScene::Picture(const engine::Prefab& picture, int amount, int collected, int price) {
    auto data = std::make_shared<MosaicData>();
    data->Name = "Picture";
    // The data keeps only the prefab's address, so the prefab must outlive every picture made from
    // it.
    data->Template.prefab = &picture;
    data->AmountPieces = amount;
    data->CollectedPieces = collected;
    data->PricePiece = price;
    return data;
}

void MosaicScene::Start(std::vector<std::shared_ptr<MosaicData>> pictures) {
    {
        engine::Scene::BuildScope build(scene);
        // A fresh hub is installed before any component is added, so handlers left from an earlier
        // game are not called by this one.
        Controllers::Events = std::make_shared<EventController>();

        GameObject& cameraObject = scene.CreateObject("Mosaic Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        cameraMosaic = &cameraObject.AddComponent<CameraMosaic>();
        cameraMosaic->_camera = camera;

        BuildCounters(scene, buttonMosaic, piecesText, sliceText);
        scenario = &scene.CreateObject("Scenario").AddComponent<ScenarioMosaicIsCollected>();
        BuildScenario(scene, *scenario);

        GameObject& object = scene.CreateObject("MosaicController");
        controller = &object.AddComponent<MosaicController>();
        // A straight line makes progress equal to time: a quarter of the way through a slide, the
        // curve gives 0.25.
        controller->curveLocationMovement = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The camera's curve rises from 0 to 1 at the midpoint and returns to 0, so a slide ends
        // with the camera where it began.
        controller->curveCameraMovementUp =
            engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        controller->CurveEasePieceMosaic = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        for (int j = 0; j < 3; ++j) {
            GameObject& anchor = Child(object, "Root" + std::to_string(j));
            // j - 1 runs from -1 to 1, so the anchors stand at x = -10, 0 and 10, with the middle
            // one at the origin.
            anchor.transform().SetPosition({10.0f * static_cast<float>(j - 1), 0.0f, 0.0f});
            controller->locationRoots[static_cast<std::size_t>(j)] = &anchor.transform();
            GameObject& slot = Child(object, "Slot" + std::to_string(j));
            auto& location = slot.AddComponent<MosaicLocation>();
            location._transform = &slot.transform();
            controller->mosaicLocations[static_cast<std::size_t>(j)] = &location;
        }
        controller->inventoryRoot = &Child(object, "Inventory").transform();
        GameObject& exit = scene.CreateObject("ButtonExitMain");
        controller->uiButtonExitMain = &exit.AddComponent<Pellimor::ButtonBase>();
        controller->uiIconButton = &Child(exit, "Icon").AddComponent<engine::Image>();
        indicator = &scene.CreateObject("Indicator").AddComponent<engine::Label>();
        controller->uiTextIndicator = indicator;
        // The list is handed over inside the scope, so the controller has its pictures before the
        // first frame runs.
        controller->mosaics = std::move(pictures);
    }
    // BuildCounters does not return the counter components, so they are taken from the shared
    // controllers. The raw pointers do not keep them alive.
    pieces = Controllers::MosaicCounter.get();
    slice = Controllers::SliceCounter.get();
    RunFrames(1);
}

}  // namespace Korvane::testing
