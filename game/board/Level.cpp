#include "game/board/Level.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/RefillScript.h"
#include "game/board/SpawnPoint.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/economy/Inventory.h"
#include "game/save/LevelData.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"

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
    SetupCubeSetConfig();
    if (installedCubes.empty()) return;
    for (const auto& cube : installedCubes) {
        cube->Shot(0.0f);
        AddCube(cube.get());
    }
    installedCubes.clear();
    Controllers::Events->ChangedField.Invoke();
}

void Level::OnDestroy() { Controllers::Events->OnMergerCubes.Remove(this, &Level::OnMergerCubesHandler); }

void Level::SetTutorial(RefillScript& script) {
    _isTutorial = true;
    _refillScript = &script;
}

void Level::SetScore(int value) {
    if (_score > kScoreFrozenAbove) return;
    _score = value;
    Controllers::Events->ChangedScore.Invoke();
}

void Level::SetupCubeSetConfig() {
    const auto& presets = Data::CubePresets->presets;
    cubeSet->cubesAll.clear();
    for (const auto& preset : presets) cubeSet->cubesAll.push_back(preset.number);
    Data::MaxNumber = presets.back().number;
}

void Level::Load() { _checkPairsRoutine = StartRoutine(CheckPairs()); }

void Level::Reset() {
    if (_checkPairsRoutine) StopRoutine(_checkPairsRoutine);
    if (_addCubesSlowlyRoutine) StopRoutine(_addCubesSlowlyRoutine);
    SetScore(0);
    for (const auto& cube : _cubes) {
        if (cube) gameObject().scene().Destroy(cube->gameObject());
    }
    _cubes.clear();
    Controllers::Events->ChangedField.Invoke();
}

void Level::LoadLevel(const LevelData& levelData) {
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
        cube.state = Cube3D::TypeState::Idle;
        AddCube(&cube);
    }
    Controllers::Events->ChangedField.Invoke();
}

void Level::ClearCubes(bool clearAll) {
    for (std::size_t i = _cubes.size(); i-- > 0;) {
        Cube3D* cube = _cubes[i].get();
        if (cube && (cube->clearing || clearAll)) {
            _cubes.erase(_cubes.begin() + static_cast<std::ptrdiff_t>(i));
            gameObject().scene().Destroy(cube->gameObject());
        }
    }
    Controllers::Events->ChangedField.Invoke();
}

void Level::ToggleCubePhysics(bool physicsIsOn) {
    for (const auto& cube : _cubes) {
        if (cube && cube->rb) cube->Pause(!physicsIsOn);
    }
}

void Level::AddOneCube(int number) {
    SetSpawnPoint();
    CreateCube(number);
    FireCube();
}

void Level::AddCube(Cube3D* cube) {
    _cubes.emplace_back(cube);
    cube->onLeftBoard = [level = engine::Ref<Level>(this)](Cube3D& gone) {
        if (level) level->RemoveCube(&gone);
    };
}

// Each point once per cycle, in random order.
void Level::SetSpawnPoint() {
    if (tempSpawnPoints.empty()) {
        while (tempSpawnPoints.size() < spawnPoints.size()) {
            index = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
            const auto& point = spawnPoints[static_cast<std::size_t>(index)];
            if (std::ranges::find(tempSpawnPoints, point) == tempSpawnPoints.end()) tempSpawnPoints.push_back(point);
        }
    }
    index = engine::Random::Range(0, static_cast<int>(tempSpawnPoints.size()));
    const auto chosen = tempSpawnPoints.begin() + index;
    _currentSpawnPoint = *chosen;
    tempSpawnPoints.erase(chosen);
}

Cube3D& Level::MakeCube(int number) {
    Cube3D& cube = *gameObject().scene().Instantiate(cubeTemplate, &transform());
    cube.number = number;
    return cube;
}

void Level::CreateCube(int number) {
    if (number == 0) number = GetRandomCube();
    _cubeNew = &MakeCube(number);
    engine::Transform& t = _cubeNew->transform();
    // A bigger template sits higher and further back, so it does not start inside the floor or gate.
    const engine::Vector3 p = _currentSpawnPoint->GetSpawnPosition();
    const engine::Vector3 s = t.localScale();
    t.SetPosition({p.x, p.y + (s.x - 1.0f), p.z + (s.z - 1.0f)});
    t.SetLocalRotation(_currentSpawnPoint->transform().rotation());
    _cubeLastNumber = number;
    AddCube(_cubeNew.get());
    Controllers::Events->ChangedField.Invoke();
    Data::Inventory->IncreaseCounter(TypesCounters::FireNumber);
}

void Level::FireCube() {
    if (_cubeNew) _cubeNew->Shot(_currentSpawnPoint->GetFireForce());
}

// The first five _cubes ever made prefer a number already on the board.
int Level::GetRandomCube() const {
    const int fireNumber = Data::Inventory->FireNumber();
    if (fireNumber > 4) return cubeSet->GetCube(fireNumber, _cubeLastNumber);
    return cubeSet->GetCubeFromNumberList(fireNumber, GetCubeNumbers());
}

std::vector<int> Level::GetCubeNumbers() const {
    std::vector<int> numbers;
    for (const auto& cube : _cubes) {
        if (!cube || !cube->gameObject().activeInHierarchy()) continue;
        if (std::ranges::find(numbers, cube->number) == numbers.end()) numbers.push_back(cube->number);
    }
    return numbers;
}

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

void Level::RemoveCube(Cube3D* cube) {
    if (const auto it = std::ranges::find(_cubes, cube); it != _cubes.end()) _cubes.erase(it);
}

}  // namespace Korvane
