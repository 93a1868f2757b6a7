#pragma once
// A headless scene for the coin, reward and user-interface tests: a portrait screen, scripted
// input, prefs in memory, the shared data the components read, a "Runtime" holder and an audio
// controller whose sounds are long silent clips named after the sound, so a test can count what
// is playing. The game-wide statics are cleared again afterwards.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "tests/support/SilentSounds.h"
#include "tests/support/VirtualClock.h"

namespace engine {
class RectTransform;
}

namespace Korvane {
class GameController;
}

namespace Korvane::testing {

class EconomyScene : public ::testing::Test {
protected:
    EconomyScene();
    ~EconomyScene() override;

    // Frames of 1/60 s on the virtual clock.
    void Run(double seconds) { clock_.Run(seconds); }
    void RunFrames(int frames) { clock_.RunFrames(frames); }
    void RunUntilInputDone() { clock_.RunUntilDone(input); }
    // Taps the middle of a UI element and plays the tap out.
    void Tap(const engine::RectTransform& element);

    // A game controller over a level that never wakes: pauses have a board to stop, but there are
    // no cubes. The game runs once a test sets the state Run.
    GameController& MakeGame();

    // Sources playing the named sound.
    int Playing(std::string_view sound) const { return testsupport::Playing(scene, sound); }

    engine::Scene scene;
    engine::InputScript input;
    engine::GameObject* runtime = nullptr;

private:
    void MakeAudio();
    testsupport::VirtualClock clock_{scene};
};

}  // namespace Korvane::testing
