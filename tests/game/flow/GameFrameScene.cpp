/*
 * The fixture builds its scene in code: the constructor prepares in-memory preferences, the asset
 * root and three prefabs, and Start creates and wires the objects in one build scope before
 * stepping the clock by a frame. Both level prefabs use the same build function and differ only in
 * name, so LevelName can tell a test which one the current level came from. The save helpers go
 * straight to levelData.dat in the test's folder instead of through the save controller, so a test
 * can plant a board before Start and inspect what was stored later.
 */
#include "tests/game/flow/GameFrameScene.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsController.h"
#include "game/audio/AudioController.h"
#include "game/board/Level.h"
#include "game/board/SaveController.h"
#include "game/board/SpawnPoint.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/flow/DataLoader.h"
#include "game/flow/GameController.h"
#include "game/save/LevelDataFormat.h"
#include "game/scene/CubeTemplate.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/UIStatusBarMenu.h"

namespace Korvane::testing {
namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent.transform());
}

// A level with one spawn point at the near end of the board.
void BuildLevel(engine::GameObject& root, const engine::Prefab& cubeTemplate) {
    // The level is given a pointer to the cube prefab, not a copy, and the spawn point is a child
    // of the level's root.
    auto& level = root.AddComponent<Level>();
    level.cubeSet = engine::Resources::Load<CubeSetConfig>("CubeSets/CubeSetConfig");
    level.cubeTemplate = {&cubeTemplate};
    engine::GameObject& point = Child(root, "SpawnPoint");
    point.transform().SetPosition({0.0f, 1.0f, 1.0f});
    level.spawnPoints.emplace_back(point.AddComponent<SpawnPoint>());
}

}  // namespace

// The level builders capture this and read cubeTemplate through it, so the fixture has to stay
// alive while levels are made from them.
GameFrameScene::GameFrameScene()
    : cubeTemplate("Cube3D", BuildCubeTemplate),
      baseLevel("BaseLevel", [this](engine::GameObject& root) { BuildLevel(root, cubeTemplate); }),
      tutorialLevel("TutorialLevel", [this](engine::GameObject& root) { BuildLevel(root, cubeTemplate); }) {
    engine::Prefs::OpenInMemory();
    // Every test reads the designed assets afresh.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
}

void GameFrameScene::Start() {
    {
        // The scope closes before the clock runs, so every reference wired inside it is in place
        // for the first frame.
        engine::Scene::BuildScope build(scene);
        scene.CreateObject("Runtime");
        engine::GameObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 5.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        scene.CreateObject("Data").AddComponent<DataLoader>();
        game = &scene.CreateObject("Game").AddComponent<GameController>();
        game->baseLevelTemplate = {&baseLevel};
        game->tutorialLevelTemplate = {&tutorialLevel};
        save = &scene.CreateObject("Save").AddComponent<SaveController>();
        scene.CreateObject("Analytics").AddComponent<AnalyticsController>();
        // Cubes knock against each other; what they sound like is not looked at here.
        scene.CreateObject("Audio").AddComponent<Pellimor::AudioController>().soundTable =
            std::make_shared<Pellimor::SoundTable>();
        MakeTutorial();
        MakeStatusBar();
    }
    // Subscribing before the first frame means that a record announced in that frame is counted
    // too.
    Controllers::Events->OnUpdateRecord.Add(this, [this] { ++updatedRecord; });
    clock_.RunFrames(1);
}

void GameFrameScene::MakeTutorial() {
    engine::GameObject& root = scene.CreateObject("Tutorial");
    tutorial = &root.AddComponent<Tutorial>();
    // Two steps: the first lists 2 and 2, the second 4 and 4.
    tutorial->listNumbersStep = {{{2, 2}}, {{4, 4}}};
    engine::GameObject& hand = Child(root, "Hand");
    auto& pointer = hand.AddComponent<HandTutorial>();
    pointer.root = &hand.transform();
    pointer.hand_root = &Child(hand, "Picture").transform();
    pointer.circle = &Child(hand, "Circle").transform();
    pointer.points = {&Child(root, "Press").transform(), &Child(root, "Release").transform()};
    // The hand starts inactive; the tutorial still reaches it through the pointer set below.
    hand.SetActive(false);
    tutorial->handTutorial = &pointer;
}

void GameFrameScene::MakeStatusBar() {
    engine::GameObject& bar = scene.CreateObject("StatusBar");
    auto& status = bar.AddComponent<UIStatusBarMenu>();
    status.statusGold = &Child(bar, "Gold").AddComponent<engine::RectTransform>();
}

std::string GameFrameScene::LevelName() const { return Controllers::Level->gameObject().name(); }

void GameFrameScene::WriteSave(const LevelData& board) const { folder.Write("levelData.dat", EncodeLevelData(board)); }

// Data that does not decode comes back as a default LevelData, so use HasSave to learn whether a
// file exists.
LevelData GameFrameScene::ReadSave() const { return DecodeLevelData(folder.Read("levelData.dat")).value_or(LevelData{}); }

bool GameFrameScene::HasSave() const { return std::filesystem::exists(folder / "levelData.dat"); }

}  // namespace Korvane::testing
