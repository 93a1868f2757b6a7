#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/board/BoardCubes.h"
#include "game/board/BoardRefill.h"

namespace Korvane {

class Cube3D;
class CubeSetConfig;
class RefillScript;
class SpawnPoint;
struct LevelData;

// The board: its cubes in play (BoardCubes), their creation at the spawn points, firing and the
// refills that fire new cubes whenever the board runs out of pairs (BoardRefill), the restored
// board of a save, the score and the merging of equal pairs.
class Level : public engine::Behaviour {
public:
    // Set in the template.
    std::shared_ptr<CubeSetConfig> cubeSet;
    engine::Template<Cube3D> cubeTemplate;
    std::vector<engine::Ref<SpawnPoint>> spawnPoints;  // at least one
    float powerFactor = 2.0f;                          // scale of a merged cube's random jump
    std::vector<engine::Ref<Cube3D>> installedCubes;   // placed in the template in advance

    const BoardCubes& board() const { return _board; }
    // Every cube in play, in order of addition.
    const std::vector<engine::Ref<Cube3D>>& cubes() const { return _board.all(); }
    const engine::Ref<SpawnPoint>& currentSpawnPoint() const { return _refill.currentSpawnPoint(); }
    int cubeLastNumber() const { return _refill.cubeLastNumber(); }  // of the last cube made at a spawn point
    const engine::Ref<Cube3D>& cubeNew() const { return _cubeNew; }
    bool isAddingCubes() const { return _refill.isAddingCubes(); }  // a refill is running
    bool IsTutorial() const { return _isTutorial; }
    // Marks the board as the tutorial's: its refills then follow the script while it scripts.
    void SetTutorial(RefillScript& script);

    int score() const { return _score; }
    // Raises ChangedScore; a score within 2 of the largest int no longer changes.
    void SetScore(int value);

    // Starts the pair check.
    void Load();
    void Reset();
    void LoadLevel(const LevelData& levelData);
    // The board and score of `levelData` in place of whatever is going on: a refill stops, the
    // pair check starts again.
    void RestoreBoard(const LevelData& levelData);
    // Drops a cube of `number` just above `position`.
    void CreateCubeByNumber(int number, engine::Vector3 position);
    void ToggleCubePhysics(bool physicsIsOn);
    // Makes and fires one cube; 0 lets the spawn lists choose its number.
    void AddOneCube(int number);
    void AddCube(Cube3D* cube);
    // A cube of `number` from the template, as a child of the level; not yet in play.
    Cube3D& MakeCube(int number);

    void OnMergerCubesHandler(Cube3D* cube1, Cube3D* cube2);
    // The nearest idle, uncleared cube of `number`, within 1000 units; none if there is none.
    Cube3D* GetNearestCubeByNumber(engine::Vector3 pos, int number) const;
    engine::Vector3 GetJumpForceToTarget(const Cube3D& fromCube, const Cube3D& toCube) const;
    // False when the board holds too few cubes or no two cubes of one number.
    bool AreTherePairs() const;
    bool HasEqualPair() const;
    // One batch of random cubes, for a debug control.
    engine::Routine AddCubes();
    void AddCubes(int amount, bool first);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetupCubeSetConfig();
    void ClearCubes(bool clearAll);

    // Once the game is not paused: works out the merge's outcome and applies all of it here.
    engine::Routine MergerCubes(engine::Ref<Cube3D> cube1, engine::Ref<Cube3D> cube2);
    Cube3D& AddJumpingCubeByNumber(int number, engine::Vector3 newPos, engine::Quaternion quaternion);
    // Cheers a merge and shows "WOW!" over it, unless the last one is still showing: they never stack.
    void CreateAdditionalMergeEffect(engine::Vector3 position);

    int _score = 0;
    BoardCubes _board;
    BoardRefill _refill{*this};
    engine::Ref<Cube3D> _cubeNew;
    bool _isTutorial = false;
    float additionalMergeEffectEnds = 0.0f;  // game time at which the "WOW!" on show has sunk away
};

}  // namespace Korvane
