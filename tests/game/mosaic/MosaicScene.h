#pragma once
// The mosaic as the game has it, without the board: the controller with its three slots, the
// piece counters, the preview tile, the mosaic camera and the celebration, over pictures made
// here. The stored progress is in memory; time is the virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "tests/support/VirtualClock.h"

namespace engine {
class Label;
}

namespace Korvane {
class MosaicController;
class MosaicCounter;
class MosaicData;
class SliceCounter;
class ScenarioMosaicIsCollected;
class CameraMosaic;
class ButtonMosaic;
}  // namespace Korvane

namespace Korvane::testing {

// A picture template: `columns` x `rows`, with `pieces` piece objects (all cells unless fewer).
engine::Prefab PictureTemplate(int columns, int rows, int pieces = -1);

class MosaicScene : public ::testing::Test {
protected:
    MosaicScene();
    ~MosaicScene() override;
    void SetUp() override;

    // A picture of the template, `collected` of `amount` pieces installed, `price` points a piece.
    std::shared_ptr<MosaicData> Picture(const engine::Prefab& picture, int amount, int collected, int price = 100);
    // Builds the scene over `pictures` and runs its first frame.
    void Start(std::vector<std::shared_ptr<MosaicData>> pictures);
    void Run(double seconds) { clock.Run(seconds); }
    void RunFrames(int frames) { clock.RunFrames(frames); }

    engine::InputScript input;
    engine::Scene scene;
    testsupport::VirtualClock clock{scene};
    engine::Prefab grid3x3 = PictureTemplate(3, 3);
    MosaicController* controller = nullptr;
    MosaicCounter* pieces = nullptr;
    SliceCounter* slice = nullptr;
    ScenarioMosaicIsCollected* scenario = nullptr;
    CameraMosaic* cameraMosaic = nullptr;
    ButtonMosaic* buttonMosaic = nullptr;
    engine::Label* indicator = nullptr;
    engine::Label* piecesText = nullptr;
    engine::Label* sliceText = nullptr;
};

}  // namespace Korvane::testing
