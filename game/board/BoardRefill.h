#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Korvane {

class Cube3D;
class Level;
class RefillScript;
class SpawnPoint;

// Keeps the level's board supplied: picks the spawn points, makes and fires the level's own
// cubes, and runs the pair check, the refills it calls for and the slow adding. Its routines run
// on the level.
class BoardRefill {
public:
    explicit BoardRefill(Level& level) : _level(level) {}

    const engine::Ref<SpawnPoint>& currentSpawnPoint() const { return _currentSpawnPoint; }
    int cubeLastNumber() const { return _cubeLastNumber; }  // of the last cube made at a spawn point
    bool isAddingCubes() const { return _isAddingCubes; }  // a refill is running
    // Refills then follow the script while it scripts.
    void FollowScript(RefillScript& script);

    void StartPairCheck();
    // Stops the pair check and the slow adding.
    void Stop();
    // Makes one cube at the next spawn point and fires it; 0 lets the spawn lists choose its number.
    Cube3D& AddOneCube(int number);
    // One batch of random cubes.
    engine::Routine AddBatch();
    void AddSlowly(int amount);

private:
    void SetSpawnPoint();
    Cube3D& CreateCube(int number);
    int GetRandomCube() const;
    engine::Routine CheckPairs();
    bool RefillDue() const;
    engine::Routine Refill();
    // `count` cubes, `delayAddCubes` apart, numbered by `nextNumber`.
    engine::Routine FireCubes(int count, std::function<int()> nextNumber);
    engine::Routine AddCubesSlowly(int amount, float delay);

    Level& _level;
    engine::Ref<SpawnPoint> _currentSpawnPoint;
    int _cubeLastNumber = 0;
    bool _isAddingCubes = false;
    // None on a saved board.
    engine::Ref<RefillScript> _refillScript;
    engine::RoutineHandle _checkPairsRoutine;
    engine::RoutineHandle _addCubesSlowlyRoutine;
    std::vector<engine::Ref<SpawnPoint>> tempSpawnPoints;  // not yet used in this cycle
    int index = 0;
};

}  // namespace Korvane
