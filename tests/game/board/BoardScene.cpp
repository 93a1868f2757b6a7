/*
 * Builds a small playable board for tests: global data and events first, then a floor, the
 * controllers, a number counter, a record window and a level with three spawn points. The order
 * matters, since components are created against globals such as the tuning, the presets and the
 * event hub. Once everything stands, the game is set running and one frame is played. The helpers
 * then place cubes, force a merge, or read back what is on the board. Randomness is seeded and the
 * spawn points have no spread, so runs repeat.
 */
#include "tests/game/board/BoardScene.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsController.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/board/FloatingNumber.h"
#include "game/board/Level.h"
#include "game/board/NumbersSpawner.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/board/SpawnPoint.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/cubes/CubeTexts.h"
#include "game/economy/Cube3DReward.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Inventory.h"
#include "game/economy/RewardCreating.h"
#include "game/economy/RewardPresets.h"
#include "game/economy/RewardsController.h"
#include "game/flow/GameController.h"
#include "game/save/LevelData.h"
#include "game/scene/CubeTemplate.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/economy/MultiplierRig.h"
#include "tests/support/SilentSounds.h"
#include "tests/support/Tuning.h"

namespace Korvane::testing {
namespace {

constexpr int kMergerLayer = 9;
constexpr int kSourcesPerPool = 4;

// Creates the object in the parent's own scene, so callers need not pass one along.
engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent.transform());
}

}  // namespace

// Replaces the shared globals with fresh ones, so that a test does not inherit the state of the
// one before. The number template is the bare minimum, a text and the component that flies it.
BoardScene::BoardScene()
    : cubeTemplate("Cube3D", BuildCubeTemplate), numberTemplate("Number", [](engine::GameObject& root) {
          root.AddComponent<engine::TextMesh>();
          root.AddComponent<FloatingNumber>();
      }) {
    // A fixed seed makes each run draw the same random numbers.
    engine::Random::InitState(1);
    engine::Prefs::OpenInMemory();
    engine::Prefs::DeleteAll();
    haptics = &engine::Haptics::Install<engine::CountingHaptics>();
    engine::Physics::SetLayerName(kMergerLayer, "CubesMerger");

    // Must come before the first Load. The macro has to be a string literal from the build, as it
    // is joined to the path at compile time.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    Data::CubePresets = engine::Resources::Load<CubePresets>("CubePresets");
    Data::CubePresets->SetupAmountSteps();
    // Installed before the changes below, which alter fields of this tuning.
    testsupport::InstallTuning();
    testsupport::Tuning().mergeEffectTemplates = {&mergeEffect};
    testsupport::Tuning().additionalMergeEffect = {&emojiEffect};
    testsupport::Tuning().UseCollapsingCube = false;
    Data::UserSettings.UseCustomQueue = false;
    testsupport::Tuning().minCubeForRecord = 1 << 20;  // no record window pausing the game unless a test asks
    Data::Inventory = std::make_shared<Inventory>();
    Data::QueueEmissionCubes = std::make_shared<QueueEmissionCubes>();

    // The hub exists before the components are created, and the counters subscribe to it first.
    // They are not reset afterwards, so events raised while the scene is built are counted too.
    Controllers::Events = std::make_shared<EventController>();
    Controllers::Events->ChangedScore.Add(this, [this] { ++changedScore; });
    Controllers::Events->ChangedField.Add(this, [this] { ++changedField; });
    Controllers::Events->OnUpdateRecord.Add(this, [this] { ++updatedRecord; });
    // Keeps the values in the order they arrive, so a test can check the sequence and not just the
    // last one.
    Controllers::Events->OnChangedSliceCounter.Add(this, [this](int value) { sliceCounter.push_back(value); });

    engine::GameObject& floor = scene.CreateObject("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. It reaches from -20 to 20
    // in x and from -15 to 25 in z.
    floor.transform().SetPosition({0.0f, -0.5f, 5.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});

    game = &scene.CreateObject("Game").AddComponent<GameController>();
    scene.CreateObject("Analytics").AddComponent<AnalyticsController>();
    tutorial = &scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    MakeAudio();
    multiplier = &MakeMultiplier(scene, poof);
    MakeNumbersSpawner();
    auto& rewards = scene.CreateObject("Rewards").AddComponent<RewardsController>();
    rewards.rewardPresets = std::make_shared<RewardPresets>();
    MakeRecordWindow();
    MakeLevel();
    // Set only after all parts exist; the frame that follows is then the first one played with the
    // game running.
    GameController::SetGameState(TypeGameState::Run);
    RunFrames(1);
}

void BoardScene::MakeAudio() {
    engine::GameObject& root = scene.CreateObject("Audio");
    auto& audio = root.AddComponent<Pellimor::AudioController>();
    audio.soundTable = std::make_shared<Pellimor::SoundTable>();
    // Only these two effects are in the table, with silent clips; other names have no entry.
    for (const char* name : {Pellimor::SoundNames::next_number_achived, Pellimor::SoundNames::emoji}) {
        audio.soundTable->m_dataArray.push_back({name, Pellimor::TypeAudioSource::Effect, {testsupport::SilentClip(name, 1)}, 1.0f});
    }
    for (int i = 0; i < kSourcesPerPool; ++i) audio.as_Effects.emplace_back(Child(root, "Effect").AddComponent<engine::AudioSource>());
}

// Numbers fly fast to a counter above the far end of the board.
void BoardScene::MakeNumbersSpawner() {
    // The scope lasts until the method returns, so the fields below are filled in while it is
    // still open.
    engine::Scene::BuildScope build(scene);
    engine::GameObject& root = scene.CreateObject("NumbersSpawner");
    engine::GameObject& counter = Child(root, "SliceCounter");
    counter.transform().SetPosition({0.0f, 6.0f, 8.0f});
    auto& spawner = root.AddComponent<NumbersSpawner>();
    // All 23 slots share one template, so whichever slot a number picks, it is built the same way.
    spawner.numberTemplates.assign(23, engine::Template<FloatingNumber>{&numberTemplate});
    spawner.moveTarget = &counter.transform();
    // Both ends have the value 0.5, so the curve is flat.
    spawner.curveAcceleration = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
}

// Only the parts the window refers to are made, without any layout. The window component sits on
// the outer object, which stays active, and just the inner one is hidden at the start.
void BoardScene::MakeRecordWindow() {
    engine::Scene::BuildScope build(scene);
    engine::GameObject& foreground = scene.CreateObject("Foreground");
    engine::GameObject& root = scene.CreateObject("CubeCollapsedWindow");
    auto& windowRoot = Child(root, "Window");
    window = &root.AddComponent<CubeCollapsedWindow>();
    window->canvasForeground = &foreground.AddComponent<engine::CanvasGroup>();
    window->uiCubeCollapsedWindow = &windowRoot;
    window->background = &Child(windowRoot, "Background").AddComponent<engine::Image>();
    window->rewardButton = &Child(windowRoot, "Reward").AddComponent<engine::Button>();
    window->skipButton = &Child(windowRoot, "Skip").AddComponent<engine::Button>();
    window->numberPanel = &Child(windowRoot, "NumberPanel").AddComponent<engine::RectTransform>();
    window->ratingPanel = &Child(windowRoot, "RatingPanel").AddComponent<engine::RectTransform>();
    window->ratingText = &Child(windowRoot, "Rating").AddComponent<engine::Label>();
    window->rewardPanel = &Child(windowRoot, "RewardPanel").AddComponent<engine::RectTransform>();
    windowRoot.SetActive(false);

    auto& creating = scene.CreateObject("RewardCreating").AddComponent<RewardCreating>();
    // Fills the slot in place, so it takes a reference: one display object under the creator,
    // holding both the cube and its texts.
    auto displayCube = [&](RewardCreating::RewardCube& slot) {
        engine::GameObject& cubeRoot = Child(creating.gameObject(), "DisplayCube");
        auto& cube = cubeRoot.AddComponent<Cube3DReward>();
        cube.texts = &cubeRoot.AddComponent<CubeTexts>();
        slot = {&cubeRoot, &cube};
    };
    displayCube(creating.recordCube);
    for (auto& slot : creating.rewardCubes) displayCube(slot);
}

void BoardScene::MakeLevel() {
    engine::Scene::BuildScope build(scene);
    engine::GameObject& root = scene.CreateObject("Level");
    level = &root.AddComponent<Level>();
    // Found under the resource root set in the constructor, so the level uses the cube set from
    // the assets folder.
    level->cubeSet = engine::Resources::Load<CubeSetConfig>("CubeSets/CubeSetConfig");
    level->cubeTemplate = {&cubeTemplate};
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        engine::GameObject& point = Child(root, "SpawnPoint");
        point.transform().SetPosition({x, 1.0f, 1.0f});
        auto& spawnPoint = point.AddComponent<SpawnPoint>();
        // With no sideways deviation and equal lowest and highest force, each shot leaves from the
        // same place with a force of exactly 50.
        spawnPoint.deviationX = 0.0f;
        spawnPoint.minFireForce = spawnPoint.maxFireForce = 50.0f;
        // The test's list and the level's are filled together, so an index means the same point in
        // both: 0 is at x = -2, 1 at 0 and 2 at 2.
        spawnPoints.push_back(&spawnPoint);
        level->spawnPoints.emplace_back(spawnPoint);
    }
}

// Goes through the level's own loading of a save, so cubes appear the way saved ones do. The
// result lists what the level holds afterwards, in the level's order. The pointers are plain and
// own nothing, so they are good only while the cubes exist.
std::vector<Cube3D*> BoardScene::Place(const std::vector<Placed>& cubes) {
    LevelData data;
    for (const Placed& cube : cubes) {
        CubeData saved;
        saved.number = cube.number;
        saved.x = cube.position.x;
        saved.y = cube.position.y;
        saved.z = cube.position.z;
        // A quaternion with w = 1 and the other parts zero means no rotation.
        saved.qW = 1.0f;
        data.cubes.push_back(saved);
    }
    level->LoadLevel(data);
    std::vector<Cube3D*> placed;
    for (const auto& cube : level->cubes()) placed.push_back(cube.get());
    return placed;
}

// Raises the merge event directly, without waiting for the cubes to touch. Both states are set
// first, so listeners already see the pair as merging.
void BoardScene::Merge(Cube3D& cube1, Cube3D& cube2) {
    cube1.state = cube2.state = State::Merger;
    Controllers::Events->OnMergerCubes.Invoke(&cube1, &cube2);
}

std::vector<int> BoardScene::Numbers() const {
    std::vector<int> numbers;
    for (const auto& cube : level->cubes()) {
        // The list can hold empty entries; they are left out, so an index here need not match one
        // in the level's list.
        if (cube) numbers.push_back(cube->number);
    }
    return numbers;
}

int BoardScene::Count(std::string_view objectName) const {
    int count = 0;
    // Adds 1 for each object whose name matches exactly and which is not waiting to be destroyed.
    // Those still in the scene's list but due to go are not counted.
    for (const auto& object : scene.objects()) count += object->name() == objectName && !object->destroyPending();
    return count;
}

int BoardScene::FireNumber() const { return Data::Inventory->FireNumber(); }

}  // namespace Korvane::testing
