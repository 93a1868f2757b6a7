/*
 * Runs the board from start to teardown: it listens for merges, puts installed, saved or dropped
 * cubes into play, and leaves the list to _board and the firing to _refill. A cube from MakeCube
 * counts as in play only after AddCube, which also arranges for it to leave the list. AddCube does
 * not raise ChangedField; the methods here that call it do so once their cubes are in.
 */
#include "game/board/Level.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/save/LevelData.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

// From here on a score no longer changes, so adding to it can never wrap.
constexpr int kScoreFrozenAbove = 2147483645;

// Impulse that lifts a cube dropped by number.
constexpr float kDropLift = 10.0f;
constexpr float kDropShot = 250.0f;

}  // namespace

void Level::Awake() { Controllers::Level = this; }

void Level::Start() {
    Controllers::Events->OnMergerCubes.Add(this, &Level::OnMergerCubesHandler);
    // Runs before the early return, so a board with no installed cubes still gets its number list.
    SetupCubeSetConfig();
    if (installedCubes.empty()) return;
    for (const auto& cube : installedCubes) {
        cube->Shot(0.0f);
        AddCube(cube.get());
    }
    installedCubes.clear();
    Controllers::Events->ChangedField.Invoke();
}

// Undoes the subscription made in Start, so the event does not call a level that is gone.
void Level::OnDestroy() { Controllers::Events->OnMergerCubes.Remove(this, &Level::OnMergerCubesHandler); }

void Level::SetTutorial(RefillScript& script) {
    _isTutorial = true;
    _refill.FollowScript(script);
}

void Level::SetScore(int value) {
    // The test looks at the score held now, not at the new value: 2147483645 can still change,
    // 2147483646 cannot. A refused change raises no event either.
    if (_score > kScoreFrozenAbove) return;
    _score = value;
    Controllers::Events->ChangedScore.Invoke();
}

// Rebuilds the list of numbers from the presets, clearing it first so that a second run does not
// double it. There must be at least one preset, because the last one supplies MaxNumber.
void Level::SetupCubeSetConfig() {
    const auto& presets = Data::CubePresets->presets;
    cubeSet->cubesAll.clear();
    for (const auto& preset : presets) cubeSet->cubesAll.push_back(preset.number);
    Data::MaxNumber = presets.back().number;
}

void Level::Load() { _refill.StartPairCheck(); }

// The routines stop before the cubes go, or the pair check could find the empty board short of
// pairs and refill it. Load starts the check again.
void Level::Reset() {
    _refill.Stop();
    SetScore(0);
    _board.DestroyAll(gameObject().scene());
    Controllers::Events->ChangedField.Invoke();
}

void Level::LoadLevel(const LevelData& levelData) {
    // A negative saved score counts as 0.
    SetScore(std::max(levelData.levelScore, 0));
    ClearCubes(true);
    for (const CubeData& data : levelData.cubes) {
        Cube3D& cube = MakeCube(data.number);
        cube.transform().SetPosition({data.x, data.y, data.z});
        cube.transform().SetRotation(engine::Quaternion{data.qW, data.qX, data.qY, data.qZ});
        if (cube.rb) {
            cube.rb->SetVelocity({data.vx, data.vy, data.vz});
            cube.rb->SetAngularVelocity({data.rx, data.ry, data.rz});
        }
        // Marked idle at once, without being fired, so a jumping cube can already choose it as a
        // target.
        cube.state = Cube3D::TypeState::Idle;
        AddCube(&cube);
    }
    Controllers::Events->ChangedField.Invoke();
}

void Level::RestoreBoard(const LevelData& levelData) {
    _refill.Stop();
    // The cubes going must not meet the new ones in their places before the end of the frame.
    for (const auto& cube : _board.all()) {
        if (cube) cube->gameObject().SetActive(false);
    }
    LoadLevel(levelData);
    Load();
}

void Level::ClearCubes(bool clearAll) {
    _board.Clear(gameObject().scene(), clearAll);
    Controllers::Events->ChangedField.Invoke();
}

void Level::ToggleCubePhysics(bool physicsIsOn) { _board.TogglePhysics(physicsIsOn); }

void Level::AddOneCube(int number) { _cubeNew = &_refill.AddOneCube(number); }

void Level::AddCube(Cube3D* cube) {
    _board.Add(*cube);
    // The callback holds a reference instead of a bare pointer, so a cube that outlives the level
    // does nothing here. Removing a cube that has already left the list is harmless.
    cube->onLeftBoard = [level = engine::Ref<Level>(this)](Cube3D& gone) {
        if (level) level->_board.Remove(&gone);
    };
}

Cube3D& Level::MakeCube(int number) {
    Cube3D& cube = *gameObject().scene().Instantiate(cubeTemplate, &transform());
    cube.SetNumber(number);
    return cube;
}

// Scatters the cube around the position, 0.5 to 1.5 above it and up to 0.5 to either side: from a
// height of 2 it starts between 2.5 and 3.5. The template needs a body, since the lift is applied
// to it directly.
void Level::CreateCubeByNumber(int number, engine::Vector3 position) {
    _cubeNew = &MakeCube(number);
    const float dy = engine::Random::Range(0.5f, 1.5f);
    const float dx = engine::Random::Range(-0.5f, 0.5f);
    const float dz = engine::Random::Range(-0.5f, 0.5f);
    _cubeNew->transform().SetPosition(position + engine::Vector3{dx, dy, dz});
    _cubeNew->Shot(kDropShot);
    _cubeNew->rb->AddForce(engine::kUp * kDropLift, engine::ForceMode::Impulse);
    AddCube(_cubeNew.get());
    Controllers::Events->ChangedField.Invoke();
}

Cube3D* Level::GetNearestCubeByNumber(engine::Vector3 pos, int number) const {
    return _board.NearestByNumber(pos, number);
}

// Too few cubes answer false before any comparison: with a minimum of 10, a board of 9 reports no
// pairs even if two match, and so gets its refill. HasEqualPair skips that minimum, which is what
// a scripted board uses.
bool Level::AreTherePairs() const {
    if (static_cast<int>(_board.size()) < Data::GameSettings->minCountOfCubesOnField) return false;
    return _board.HasEqualPair();
}

bool Level::HasEqualPair() const { return _board.HasEqualPair(); }

engine::Routine Level::AddCubes() { return _refill.AddBatch(); }

void Level::AddCubes(int amount, [[maybe_unused]] bool first) { _refill.AddSlowly(amount); }

}  // namespace Korvane
