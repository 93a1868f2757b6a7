// The box of surprises opened where it stands on the real board, through the real input path:
// its confetti and the loot it drops stay over the board, inside its walls.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/Level.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/economy/PandorasBox.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/scene/GameInProcess.h"

namespace Korvane {
namespace {

// The smallest box in x and z that holds every point seen.
struct Extent {
    float minX = std::numeric_limits<float>::max(), maxX = -std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max(), maxZ = -std::numeric_limits<float>::max();
    int points = 0;

    void Add(engine::Vector3 p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
        ++points;
    }
    // Inside the walls, `margin` in from them.
    bool OverTheBoard(float margin) const {
        const BoardLayout& board = *Data::BoardLayout;
        return points > 0 && minX >= -board.halfWidth + margin && maxX <= board.halfWidth - margin &&
               minZ >= board.nearZ + margin && maxZ <= board.farZ - margin;
    }
};

std::ostream& operator<<(std::ostream& out, const Extent& e) {
    return out << e.points << " points, x " << e.minX << " .. " << e.maxX << ", z " << e.minZ << " .. " << e.maxZ;
}

class BoxBurstTest : public ::testing::TestWithParam<unsigned>, protected Korvane::testing::GameInProcess {
protected:
    BoxBurstTest() {
        Start(GetParam());
        engine::Application::SetHeadless(false);  // the confetti flies as in a window, where it is seen
    }
    ~BoxBurstTest() override { engine::Application::SetHeadless(true); }

    void Run(double seconds) {
        for (const double end = loop->gameSeconds() + seconds; loop->gameSeconds() < end;) Frame();
    }
    PandorasBoxSpawner& Spawner() const {
        return *loop->scene().Find("PandorasBoxSpawner")->GetComponent<PandorasBoxSpawner>();
    }
    // Runs until the box glows, full, with a time limit.
    PandorasBox* FullBox() {
        for (double end = loop->gameSeconds() + 15.0; loop->gameSeconds() < end; Frame()) {
            PandorasBox* box = Spawner().box.get();
            if (box && box->state == PandorasBox::TypeState::Full) return box;
        }
        return nullptr;
    }
    void Tap(engine::Vector3 world) {
        const engine::Vector3 at = Data::Camera->WorldToScreenPoint(world);
        input.Tap({at.x, at.y});
    }
    void NoteConfetti(Extent& confetti) const {
        for (const engine::Transform* child : Data::Runtime->children()) {
            const auto* burst = child->gameObject().GetComponent<engine::ParticleSystem>();
            if (!burst || child->gameObject().name() != "BoxOpenEffect") continue;
            for (const engine::Particle& p : burst->particles()) confetti.Add(p.position);
        }
    }

};

TEST_P(BoxBurstTest, ConfettiAndLootStayOverTheBoard) {
    Run(1.0);
    Data::Inventory->AddCoins(Data::GameSettings->pandorasBoxPrice);
    PandorasBox* box = FullBox();
    ASSERT_NE(box, nullptr) << "the box never filled";
    Tap(box->transform().position());

    // Each loot cube where it appears and, unless merged away by then, where it rests.
    Extent confetti, lootBorn, lootAtRest;
    std::size_t seen = 0;
    for (double end = loop->gameSeconds() + 8.0; loop->gameSeconds() < end; Frame()) {
        NoteConfetti(confetti);
        const auto& loot = Spawner().lootCubes;
        for (; seen < loot.size(); ++seen) {
            if (loot[seen]) lootBorn.Add(loot[seen]->transform().position());
        }
    }
    for (const auto& cube : Spawner().lootCubes) {
        if (cube) lootAtRest.Add(cube->transform().position());
    }

    EXPECT_EQ(Spawner().opened, 1);
    EXPECT_TRUE(confetti.OverTheBoard(0.0f)) << "confetti: " << confetti;
    const float cubeInside = BoardLayout::kCubeHalfSize;
    EXPECT_TRUE(lootBorn.OverTheBoard(cubeInside)) << "loot born: " << lootBorn;
    EXPECT_TRUE(lootAtRest.points == 0 || lootAtRest.OverTheBoard(cubeInside - 0.05f)) << "loot at rest: " << lootAtRest;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoxBurstTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace Korvane
