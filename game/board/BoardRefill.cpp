#include "game/board/BoardRefill.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/board/Level.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/board/RefillScript.h"
#include "game/board/SpawnPoint.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {
namespace {

constexpr float kPairCheckPeriod = 2.0f;
// The slow adding's stand-in for the designed delay between two cubes.
constexpr float kDefaultAddDelay = 0.15f;

}  // namespace

void BoardRefill::FollowScript(RefillScript& script) { _refillScript = &script; }

void BoardRefill::StartPairCheck() { _checkPairsRoutine = _level.StartRoutine(CheckPairs()); }

void BoardRefill::Stop() {
    if (_checkPairsRoutine) _level.StopRoutine(_checkPairsRoutine);
    if (_addCubesSlowlyRoutine) _level.StopRoutine(_addCubesSlowlyRoutine);
}

Cube3D& BoardRefill::AddOneCube(int number) {
    SetSpawnPoint();
    Cube3D& cube = CreateCube(number);
    cube.Shot(_currentSpawnPoint->GetFireForce());
    return cube;
}

// Each point once per cycle, in random order.
void BoardRefill::SetSpawnPoint() {
    const auto& spawnPoints = _level.spawnPoints;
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

Cube3D& BoardRefill::CreateCube(int number) {
    if (number == 0) number = GetRandomCube();
    Cube3D& cube = _level.MakeCube(number);
    engine::Transform& t = cube.transform();
    // A bigger template sits higher and further back, so it does not start inside the floor or gate.
    const engine::Vector3 p = _currentSpawnPoint->GetSpawnPosition();
    const engine::Vector3 s = t.localScale();
    t.SetPosition({p.x, p.y + (s.x - 1.0f), p.z + (s.z - 1.0f)});
    t.SetLocalRotation(_currentSpawnPoint->transform().rotation());
    _cubeLastNumber = number;
    _level.AddCube(&cube);
    Controllers::Events->ChangedField.Invoke();
    Data::Inventory->IncreaseCounter(TypesCounters::FireNumber);
    return cube;
}

// The first five cubes ever made prefer a number already on the board.
int BoardRefill::GetRandomCube() const {
    const int fireNumber = Data::Inventory->FireNumber();
    if (fireNumber > 4) return _level.cubeSet->GetCube(fireNumber, _cubeLastNumber);
    return _level.cubeSet->GetCubeFromNumberList(fireNumber, _level.board().Numbers());
}

engine::Routine BoardRefill::CheckPairs() {
    co_await engine::Wait{kPairCheckPeriod};
    for (;;) {
        while (GameStateHolder::Paused()) co_await engine::NextFrame();
        if (!_isAddingCubes && RefillDue()) co_await Refill();
        co_await engine::Wait{kPairCheckPeriod};
    }
}

// A scripted board waits for its script and for its last pair to be merged, so the player does
// each step's merging.
bool BoardRefill::RefillDue() const {
    const RefillScript* script = _refillScript.get();
    if (script && script->IsScripting()) return script->MayRefill() && !_level.HasEqualPair();
    return !_level.AreTherePairs();
}

// The count is taken once, before the first cube; a pause does not stop a refill that has begun.
engine::Routine BoardRefill::Refill() {
    _isAddingCubes = true;
    RefillScript* script = _refillScript.get();
    if (script && script->IsScripting()) script->NextStep();  // past its last step it stops scripting
    if (script && script->IsScripting()) {
        co_await FireCubes(script->GetCountNumbersStep(), [script] { return script->GetNextNumberCube(); });
    } else if (Data::UserSettings.UseCustomQueue) {
        QueueEmissionCubes* queue = Data::QueueEmissionCubes.get();
        co_await FireCubes(queue->GetCountNumbers(), [queue] { return queue->GetNextNumberCube(); });
    } else {
        co_await FireCubes(Data::GameSettings->numberOfCubesToAdd, [] { return 0; });
    }
    _isAddingCubes = false;
}

engine::Routine BoardRefill::FireCubes(int count, std::function<int()> nextNumber) {
    // The debug batch runs on another owner, which may outlive the level.
    const engine::Ref<Level> level = &_level;
    for (int i = 0; i < count; ++i) {
        co_await engine::Wait{Data::GameSettings->delayAddCubes};
        if (!level) co_return;
        level->AddOneCube(nextNumber());
    }
}

engine::Routine BoardRefill::AddBatch() {
    co_await FireCubes(Data::GameSettings->numberOfCubesToAdd, [] { return 0; });
}

void BoardRefill::AddSlowly(int amount) {
    _addCubesSlowlyRoutine = _level.StartRoutine(AddCubesSlowly(amount, kDefaultAddDelay));
}

engine::Routine BoardRefill::AddCubesSlowly(int amount, float delay) {
    co_await engine::NextFrame();
    if (delay == kDefaultAddDelay) delay = Data::GameSettings->delayAddCubes;
    if (_isAddingCubes) co_return;
    _isAddingCubes = true;
    for (int i = 0; i < amount; ++i) {
        co_await engine::Wait{delay};
        while (GameStateHolder::Paused()) co_await engine::NextFrame();
        _level.AddOneCube(0);
    }
    _isAddingCubes = false;
}

}  // namespace Korvane
