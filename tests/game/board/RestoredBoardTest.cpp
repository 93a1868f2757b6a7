// A board restored at start-up, left alone, then touched by the player through the real input path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/render/Camera.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/flow/GameController.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/scene/GameInProcess.h"

namespace Korvane {
namespace {

using engine::Vector2;
using engine::Vector3;

struct PreparedBoard {
    int seed;
    int botSeconds;
};

class RestoredBoardTest : public ::testing::TestWithParam<PreparedBoard>, protected Korvane::testing::GameInProcess {
protected:
    void Restore() {
        const std::string prepare = std::string(MOSAIC_BINARY) + " --headless --bot --seconds " +
                                    std::to_string(GetParam().botSeconds) + " --seed " +
                                    std::to_string(GetParam().seed) + " --data-dir " + folder.path().string() +
                                    " >/dev/null 2>&1";
        ASSERT_EQ(std::system(prepare.c_str()), 0);
        Start(GetParam().seed);
        while (GameController::GameState() != TypeGameState::Run && loop->gameSeconds() < 10.0) Frame();
    }
    void Seconds(double seconds) {
        const double end = loop->gameSeconds() + seconds;
        while (loop->gameSeconds() < end) Frame();
    }
    static bool Near(const Cube3D& a, const Cube3D& b) {
        return glm::distance(a.transform().position(), b.transform().position()) <= 1.5f;
    }
    static Vector3 PressPoint(const Cube3D& cube) { return cube.transform().position() + Vector3{0.0f, 0.45f, 0.0f}; }
    static int Merges() { return Data::Inventory->Statistics.MergesMade(); }
    static Vector2 Screen(Vector3 world) {
        const Vector3 p = Data::Camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // An idle pair whose first cube a press reaches (not under another cube or the box's meter) and
    // has no equal cube beside it: a pair held back side by side merges at the player's first touch.
    std::pair<Cube3D*, Cube3D*> IdlePair() {
        auto& pointer = loop->scene().GetService<engine::PointerEventSystem>();
        for (const auto& a : Controllers::Level->cubes()) {
            const bool reached = pointer.ObjectAt(Screen(PressPoint(*a))) == &a->gameObject();
            const bool alone = std::none_of(Controllers::Level->cubes().begin(), Controllers::Level->cubes().end(),
                                            [&a](const auto& c) { return c.get() != a.get() && c->number == a->number && Near(*a, *c); });
            for (const auto& b : Controllers::Level->cubes()) {
                const bool idle = a->state == Cube3D::TypeState::Idle && b->state == Cube3D::TypeState::Idle;
                if (a.get() != b.get() && a->number == b->number && idle && reached && alone) return {a.get(), b.get()};
            }
        }
        return {nullptr, nullptr};
    }

};

// The restored cubes and the refills fired in among them stay apart for as long as nobody touches
// the board; the player's first move merges as ever.
TEST_P(RestoredBoardTest, SitsStillUntilThePlayersFirstMove) {
    Restore();
    const int merges = Merges();
    const int score = Controllers::Level->score();
    ASSERT_GT(Controllers::Level->cubes().size(), 0u);
    Seconds(30.0);
    EXPECT_EQ(Merges(), merges);
    EXPECT_EQ(Controllers::Level->score(), score);

    auto [pressed, partner] = IdlePair();
    ASSERT_TRUE(pressed && partner);
    input.Press(Screen(PressPoint(*pressed)));
    Frame();
    ASSERT_EQ(pressed->state, Cube3D::TypeState::Catched);
    const Vector3 offset = Data::GameSettings->catchedCubePosOffset;
    const Vector3 p = partner->transform().position();
    input.MoveTo(Screen({p.x - offset.x, 0.0f, p.z - offset.z}), 30).Wait(20).Release();
    while (!input.done()) Frame();
    Seconds(2.0);
    EXPECT_GT(Merges(), merges);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestoredBoardTest,
                         ::testing::Values(PreparedBoard{7, 167}, PreparedBoard{5, 60}, PreparedBoard{2, 120}));

}  // namespace
}  // namespace Korvane
