/*
 * Exercises the Level of a BoardScene through its public calls: adding cubes at spawn points,
 * loading a saved board, setting the score and resetting. The tests place cubes or fill a
 * LevelData, make the call, then read back the score, the cube list and the change counters. Most
 * checks follow the call without running a frame, so positions and velocities are still the ones
 * the Level gave.
 */
#include "game/board/Level.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/SpawnPoint.h"
#include "game/save/LevelData.h"
#include "game/scene/CubeTemplate.h"
#include "tests/game/board/BoardScene.h"

namespace Korvane {
namespace {

using testing::BoardScene;

class LevelTest : public BoardScene {
protected:
    // The spawn point a fresh cube came from, by the x it was placed at.
    int SpawnPointOf(const Cube3D& cube) const {
        // Matches x by exact float equality, so the spawn points need distinct x values and the
        // cube must not have moved since it was added. Otherwise the first match wins, or -1 comes
        // back.
        for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
            if (spawnPoints[i]->transform().position().x == cube.transform().position().x) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(LevelTest, EachSpawnPointIsUsedOncePerCycle) {
    std::vector<int> used;
    // Nine cubes make three full cycles over the three spawn points.
    for (int i = 0; i < 9; ++i) {
        level->AddOneCube(2);
        used.push_back(SpawnPointOf(*level->cubeNew()));
    }

    for (std::size_t cycle = 0; cycle < used.size(); cycle += 3) {
        // The set drops duplicates, so a point used twice in a cycle leaves fewer than three
        // entries and fails. The order within a cycle is free.
        const std::set<int> points(used.begin() + static_cast<std::ptrdiff_t>(cycle),
                                   used.begin() + static_cast<std::ptrdiff_t>(cycle + 3));
        EXPECT_EQ(points, (std::set<int>{0, 1, 2})) << "cycle from cube " << cycle;
    }
}

TEST_F(LevelTest, ABiggerTemplateStartsHigherAndFurtherBackFacingAsTheSpawnPoint) {
    const engine::Prefab bigCube{"BigCube", [](engine::GameObject& root) {
                                     BuildCubeTemplate(root);
                                     root.transform().SetLocalScale(engine::Vector3{1.2f});
                                 }};
    // The 30 degree turn shows that the cube copies the rotation while its offset still runs along
    // the world's y and z axes.
    for (SpawnPoint* point : spawnPoints) point->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    const struct {
        const engine::Prefab* cube;
        // The offset equals what the scale has above 1: 1.2 - 1 = 0.2, and nothing for the plain
        // template.
        float offset;
    } cases[] = {{&cubeTemplate, 0.0f}, {&bigCube, 0.2f}};
    for (const auto& c : cases) {
        level->cubeTemplate = {c.cube};
        level->AddOneCube(4);
        const engine::Transform& cube = level->cubeNew()->transform();
        const engine::Vector3 spawn = level->currentSpawnPoint()->transform().position();
        EXPECT_NEAR(cube.position().x, spawn.x, 1e-5f);
        EXPECT_NEAR(cube.position().y, spawn.y + c.offset, 1e-5f);
        EXPECT_NEAR(cube.position().z, spawn.z + c.offset, 1e-5f);
        // The dot product of two unit quaternions is 1 when they hold the same rotation.
        EXPECT_NEAR(glm::dot(cube.rotation(), level->currentSpawnPoint()->transform().rotation()), 1.0f, 1e-5f);
    }
}

TEST_F(LevelTest, OnlyCubesMadeAtASpawnPointCountAsFired) {
    level->AddOneCube(2);
    // The 8 joins the board but changes neither the fire count nor the last number.
    level->CreateCubeByNumber(8, {0.0f, 1.0f, 5.0f});

    EXPECT_EQ(FireNumber(), 1);
    EXPECT_EQ(level->cubeLastNumber(), 2);
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 8}));
}

TEST_F(LevelTest, LoadLevelRestoresScoreAndIdleCubesWithTheirMotion) {
    Place({{16, {0.0f, 0.5f, 5.0f}}});
    LevelData saved;
    saved.levelScore = 120;
    CubeData cube;
    cube.number = 4;
    cube.x = 1.0f, cube.y = 0.5f, cube.z = 6.0f;
    // A quaternion holds half the angle: sine and cosine of 45 degrees give a turn of 90 degrees
    // about y.
    cube.qY = std::sqrt(0.5f), cube.qW = std::sqrt(0.5f);
    cube.vx = 0.5f, cube.vy = 0.25f, cube.rz = 2.0f;
    saved.cubes = {cube};
    // Cleared after Place, so that only changes made by LoadLevel are counted.
    changedScore = changedField = 0;

    level->LoadLevel(saved);

    EXPECT_EQ(level->score(), 120);
    EXPECT_EQ(changedScore, 1);
    EXPECT_GE(changedField, 1);
    ASSERT_EQ(Numbers(), (std::vector<int>{4}));
    const Cube3D& restored = *level->cubes()[0];
    EXPECT_EQ(restored.state, Cube3D::TypeState::Idle);
    EXPECT_EQ(restored.transform().position(), (engine::Vector3{1.0f, 0.5f, 6.0f}));
    EXPECT_NEAR(restored.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(restored.rb->velocity(), (engine::Vector3{0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(restored.rb->angularVelocity(), (engine::Vector3{0.0f, 0.0f, 2.0f}));

    level->LoadLevel(LevelData{7, {}});
    EXPECT_EQ(level->score(), 7);
    EXPECT_TRUE(level->cubes().empty());
}

TEST_F(LevelTest, TheScoreStopsChangingWithinTwoOfTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    level->SetScore(kMax - 2);
    // Accepted because the score held before it is still max - 2. Once max - 1 is held, even the
    // much lower 5 is refused.
    level->SetScore(kMax - 1);
    EXPECT_EQ(level->score(), kMax - 1);
    changedScore = 0;

    level->SetScore(5);

    EXPECT_EQ(level->score(), kMax - 1);
    EXPECT_EQ(changedScore, 0);
}

TEST_F(LevelTest, ResetEmptiesTheBoardAndStopsThePairCheck) {
    Place({{2, {0.0f, 0.5f, 5.0f}}, {4, {1.5f, 0.5f, 5.0f}}});
    level->SetScore(40);
    level->Load();

    level->Reset();
    // Gives anything Load left running five seconds to act on the emptied board.
    Run(5.0);

    EXPECT_EQ(level->score(), 0);
    EXPECT_TRUE(level->cubes().empty());
    EXPECT_EQ(Count("Cube3D"), 0);
    EXPECT_EQ(FireNumber(), 0);
}

}  // namespace
}  // namespace Korvane
