#pragma once
// A level on a floor with everything a merge and a refill reach: the game state, the sounds, the
// coin multiplier, the floating numbers, the rewards, the record window, the tutorial and the
// shared data. Spawn points fire gently from three places along x. Every test starts with fresh
// game-wide statics.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/platform/Haptics.h"
#include "game/cubes/Cube3D.h"
#include "tests/support/SilentSounds.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
class CubeCollapsedWindow;
class GameController;
class Level;
class MultiplierController;
class SpawnPoint;
class Tutorial;
}  // namespace Korvane

namespace Korvane::testing {

class BoardScene : public ::testing::Test {
protected:
    using State = Cube3D::TypeState;
    struct Placed {
        int number;
        engine::Vector3 position;
    };

    BoardScene();

    // Cubes at rest on the board, in this order, restored as a saved board is.
    std::vector<Cube3D*> Place(const std::vector<Placed>& cubes);
    // What a cube raises once the merge animation of an equal pair has run.
    void Merge(Cube3D& cube1, Cube3D& cube2);
    void Run(double seconds) { clock_.Run(seconds); }
    void RunFrames(int frames) { clock_.RunFrames(frames); }
    std::vector<int> Numbers() const;  // of the level's cubes, in order
    int Count(std::string_view objectName) const;
    int Playing(std::string_view sound) const { return testsupport::Playing(scene, sound); }
    int FireNumber() const;

    engine::Scene scene;
    engine::Prefab cubeTemplate;
    engine::Prefab mergeEffect{"MergeEffect", [](engine::GameObject&) {}};
    engine::Prefab emojiEffect{"Emoji", [](engine::GameObject&) {}};
    engine::Prefab poof{"Poof", [](engine::GameObject&) {}};
    engine::Prefab numberTemplate;
    engine::CountingHaptics* haptics = nullptr;
    GameController* game = nullptr;
    MultiplierController* multiplier = nullptr;
    CubeCollapsedWindow* window = nullptr;
    Tutorial* tutorial = nullptr;
    Level* level = nullptr;
    std::vector<SpawnPoint*> spawnPoints;

    int changedScore = 0;
    int changedField = 0;
    int updatedRecord = 0;
    std::vector<int> sliceCounter;

private:
    void MakeAudio();
    void MakeNumbersSpawner();
    void MakeRecordWindow();
    void MakeLevel();
    testsupport::VirtualClock clock_{scene};
};

}  // namespace Korvane::testing
