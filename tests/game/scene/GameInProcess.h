#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/Runner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/scene/MosaicCubesGame.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane::testing {

// The whole game in this process, headless on the virtual clock, in a data folder of its own,
// with a scripted pointer in place of the player's finger.
struct GameInProcess {
    static constexpr double kFrame = 1.0 / 60.0;

    void Start(unsigned seed) {
        options.headless = true;
        options.seed = seed;
        options.dataDir = folder.path();
        options.resourcesRoot = MOSAIC_SOURCE_DIR "/assets/resources";
        ASSERT_EQ(engine::PrepareRun(options), 0);
        loop = std::make_unique<engine::FrameLoop>(game, options);
        loop->scene().GetService<engine::InputSystem>().SetBackend(&input);
    }
    ~GameInProcess() {
        if (loop) loop->scene().GetService<engine::InputSystem>().SetBackend(nullptr);
    }

    void Frame() { loop->Frame(kFrame, loop->gameSeconds() + kFrame); }
    double Now() const { return loop->gameSeconds(); }

    TempDataFolder folder;
    engine::RunOptions options;
    MosaicCubesGame game;
    std::unique_ptr<engine::FrameLoop> loop;
    engine::InputScript input;
};

}  // namespace Korvane::testing
