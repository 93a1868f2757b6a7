#pragma once
// The game frame as the real scene has it: the shared data, the game controller, the save
// controller, the tutorial with its hand, analytics, a silent audio controller and the status
// bar, starting a game on one of two level templates at the first frame. The stored progress is
// in memory and the save file in a fresh data folder.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"
#include "game/save/LevelData.h"
#include "tests/game/save/TempDataFolder.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
class GameController;
class SaveController;
class Tutorial;
}  // namespace Korvane

namespace Korvane::testing {

class GameFrameScene : public ::testing::Test {
protected:
    GameFrameScene();

    // Wakes the scene and runs its first frame, which starts a game.
    void Start();
    void Run(double seconds) { clock_.Run(seconds); }
    // The name of the template the current level was made from.
    std::string LevelName() const;
    void WriteSave(const LevelData& board) const;
    LevelData ReadSave() const;
    bool HasSave() const;

    TempDataFolder folder;
    engine::MemoryAnalytics& analytics = engine::Analytics::Install<engine::MemoryAnalytics>();
    engine::Scene scene;
    engine::Prefab cubeTemplate;
    engine::Prefab baseLevel;
    engine::Prefab tutorialLevel;
    GameController* game = nullptr;
    SaveController* save = nullptr;
    Tutorial* tutorial = nullptr;
    int updatedRecord = 0;

private:
    void MakeTutorial();
    void MakeStatusBar();
    testsupport::VirtualClock clock_{scene};
};

}  // namespace Korvane::testing
