#pragma once
// A small board for the cube tests: a floor on the pointer layer, a camera looking down on it,
// the game state, the sounds the cubes play, the movement system and cubes made from the real
// template. The game-wide statics are set up here and cleared again afterwards.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Haptics.h"
#include "game/cubes/Cube3D.h"
#include "tests/support/SilentSounds.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
class CubesMovementSystem;
class GameController;
}  // namespace Korvane

namespace Korvane::testing {

class CubeScene : public ::testing::Test {
protected:
    using State = Cube3D::TypeState;

    CubeScene();
    ~CubeScene() override;

    // A cube of the template at rest on the floor (or wherever asked), woken, before its first frame.
    Cube3D& MakeCube(int number, engine::Vector3 position, State state = State::Idle);
    // Two cubes of `number` side by side, the left one pushed into the other until their merge has
    // begun (both Merger, checked): left first.
    std::array<Cube3D*, 2> StartMerge(int number);
    // Frames of 1/60 s on the virtual clock.
    void Run(double seconds) { clock_.Run(seconds); }
    void RunFrames(int frames) { clock_.RunFrames(frames); }
    void RunUntilInputDone() { clock_.RunUntilDone(input); }
    double now() const { return clock_.now(); }

    engine::Vector2 ScreenPoint(engine::Vector3 world) const;
    // Sources of the named sound that are playing.
    int Playing(std::string_view sound) const { return testsupport::Playing(scene, sound); }

    engine::Scene scene;
    engine::InputScript input;
    engine::Prefab cubeTemplate;
    engine::CountingHaptics* haptics = nullptr;
    GameController* game = nullptr;
    CubesMovementSystem* movement = nullptr;
    // OnMergerCubes as raised, with the time it arrived.
    struct Merge {
        Cube3D* cube1;
        Cube3D* cube2;
        double at;
    };
    std::vector<Merge> merges;

private:
    void MakeAudio();
    testsupport::VirtualClock clock_{scene};
    std::vector<engine::GameObject*> soundPools_;
};

}  // namespace Korvane::testing
