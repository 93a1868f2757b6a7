/*
 * Builds the small playable scene the cube tests run in: camera, floor, running game, two silent
 * sounds and the system that moves cubes. The constructor fills the game-wide statics first,
 * because the objects made after them and the tests read those statics. Finished merges are only
 * recorded with their time, so a test decides what happens to the pair afterwards. The helpers
 * then add cubes, start a merge or turn a world point into a screen point.
 */
#include "tests/game/cubes/CubeScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubesMovementSystem.h"
#include "game/flow/GameController.h"
#include "game/scene/CubeTemplate.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "tests/support/SilentSounds.h"
#include "tests/support/Tuning.h"

namespace Korvane::testing {
namespace {

// These numbers matter only through the names the constructor gives them; the floor below uses the
// first one.
constexpr int kPointerLayer = 8;
constexpr int kMergerLayer = 9;
constexpr int kSourcesPerPool = 4;

}  // namespace

CubeScene::CubeScene() : cubeTemplate("Cube3D", BuildCubeTemplate) {
    engine::Screen::SetSize(540, 960);
    // The backend belongs to this fixture, which is why the destructor has to take it out again.
    engine::Input::SetBackend(&input);
    haptics = &engine::Haptics::Install<engine::CountingHaptics>();
    engine::Physics::SetLayerName(kPointerLayer, "PointerRay");
    engine::Physics::SetLayerName(kMergerLayer, "CubesMerger");

    // The root must be set before the presets are loaded from it.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    Data::CubePresets = engine::Resources::Load<CubePresets>("CubePresets");
    Data::CubePresets->SetupAmountSteps();
    testsupport::InstallTuning();
    // A new controller for each fixture also drops the handlers of the previous one, whose
    // captured fixture is gone.
    Controllers::Events = std::make_shared<EventController>();
    Controllers::Events->OnMergerCubes.Add(this, [this](Cube3D* cube1, Cube3D* cube2) {
        merges.push_back({cube1, cube2, now()});
    });

    engine::GameObject& eye = scene.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 10.0f, -4.0f});
    eye.transform().LookAt({0.0f, 0.0f, 5.0f});
    Data::Camera = eye.AddComponent<engine::Camera>();

    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.SetLayer(kPointerLayer);
    // Half a unit down with a height of 1 puts the top at y 0, so a cube of size 1 rests with its
    // centre at 0.5. At 40 by 40 it reaches well past the limits of the board.
    floor.transform().SetPosition({0.0f, -0.5f, 5.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});

    game = &scene.CreateObject("Game").AddComponent<GameController>();
    GameController::SetGameState(TypeGameState::Run);
    MakeAudio();
    movement = &scene.CreateObject("CubesMovementSystem").AddComponent<CubesMovementSystem>();
}

// The game-wide statics stay: the scene's objects still use them as they go, and the next
// fixture replaces them.
CubeScene::~CubeScene() { engine::Input::SetBackend(nullptr); }

// Gives each of the two sounds a table entry and its own sources, each on a child object of the
// audio root.
void CubeScene::MakeAudio() {
    engine::GameObject& root = scene.CreateObject("Audio");
    auto& audio = root.AddComponent<Pellimor::AudioController>();
    audio.soundTable = std::make_shared<Pellimor::SoundTable>();
    auto addSound = [&](const char* name, Pellimor::TypeAudioSource pool, Pellimor::AudioController::Sources& sources) {
        audio.soundTable->m_dataArray.push_back({name, pool, {testsupport::SilentClip(name, 1)}, 1.0f});
        for (int i = 0; i < kSourcesPerPool; ++i) {
            sources.emplace_back(scene.CreateObject(name, &root.transform()).AddComponent<engine::AudioSource>());
        }
    };
    addSound(Pellimor::SoundNames::cube_hit, Pellimor::TypeAudioSource::CubeHit, audio.as_CubeHit);
    addSound(Pellimor::SoundNames::rising_combo, Pellimor::TypeAudioSource::RisingCombo, audio.as_RisingCombo);
}

// No frame runs here, so a caller can still change the cube before its first one.
Cube3D& CubeScene::MakeCube(int number, engine::Vector3 position, State state) {
    auto& cube = *scene.Instantiate(cubeTemplate, position, engine::Quaternion{1, 0, 0, 0}).GetComponent<Cube3D>();
    cube.number = number;
    cube.state = state;
    return cube;
}

// Pushes two equal cubes together and returns on the frame they start merging, about 0.15 s after
// the push. The limit of 1.0 is scene time, not time since the call, so this belongs at the start
// of a test. A failed check does not stop the caller, who should look at HasFailure.
std::array<Cube3D*, 2> CubeScene::StartMerge(int number) {
    Cube3D& left = MakeCube(number, {-0.8f, 0.5f, 4.0f});
    Cube3D& right = MakeCube(number, {0.8f, 0.5f, 4.0f});
    RunFrames(1);
    left.rb->SetVelocity({4.0f, 0.0f, 0.0f});
    while (left.state != State::Merger && now() < 1.0) RunFrames(1);
    EXPECT_EQ(left.state, State::Merger);
    EXPECT_EQ(right.state, State::Merger);
    return {&left, &right};
}

// Drops the depth; only the pixel position is kept.
engine::Vector2 CubeScene::ScreenPoint(engine::Vector3 world) const {
    const engine::Vector3 screen = Data::Camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace Korvane::testing
