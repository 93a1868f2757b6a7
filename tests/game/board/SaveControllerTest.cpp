/*
 * Checks that a board written to levelData.dat comes back unchanged, and that a file which cannot
 * be decoded or breaks the rules gives an empty board instead. The tests place cubes through the
 * fixture's scene, save or write the file by hand, then load and compare the level with a
 * serialized snapshot. The component, the level and the temporary folder are shared by the steps
 * of a test, so a step that wants a clean folder or a different board has to arrange it first.
 */
#include "game/board/SaveController.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/board/Level.h"
#include "game/board/LevelDataSerializer.h"
#include "game/shared/Controllers.h"
#include "tests/game/board/BoardScene.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

// The component under test lives in the scene and is held here by reference; the folder is
// declared before it, so it exists before the component is created.
class SaveControllerTest : public testing::BoardScene {
protected:
    // Reads the file itself, without going through LoadLevel. A file that does not decode gives an
    // empty LevelData, so tests compare the contents and not just the call.
    LevelData Saved() const { return DecodeLevelData(folder.Read("levelData.dat")).value_or(LevelData{}); }

    // Three cubes at most: a test that loads a fuller board has to pass its own rules.
    const SavedBoardRules rules{.maxCubes = 3, .numbers = {2, 4, 8, 16}};
    testing::TempDataFolder folder;
    SaveController& save = scene.CreateObject("Save").AddComponent<SaveController>();
};

TEST_F(SaveControllerTest, RegistersItselfForTheGameController) { EXPECT_EQ(Controllers::Save.get(), &save); }

TEST_F(SaveControllerTest, ABoardComesBackWithEveryCubeExactlyAsItWas) {
    const auto cubes = Place({{8, {-1.5f, 0.5f, 4.0f}}, {16, {0.25f, 0.5f, 6.0f}}, {4, {1.75f, 1.5f, 5.5f}}});
    // A turn of 45 degrees about y, w first: the half angle is 22.5 degrees, with cosine 0.92388
    // and sine 0.38268. An unturned cube would not show a lost rotation.
    cubes[1]->transform().SetRotation(engine::Quaternion(0.9238795f, 0.0f, 0.3826834f, 0.0f));
    cubes[2]->rb->SetVelocity({0.5f, -2.25f, 0.125f});
    cubes[2]->rb->SetAngularVelocity({1.0f, 0.0f, -3.5f});
    level->SetScore(977);
    const LevelData before = LevelDataSerializer::Serialize(*level);

    ASSERT_EQ(save.SaveLevel(*level), std::nullopt);
    EXPECT_EQ(Saved(), before);
    // Leaves another cube and score in place, so the load has to replace both to match the
    // snapshot.
    Place({{2, {0.0f, 0.5f, 2.0f}}});
    level->SetScore(0);
    save.LoadLevel(rules);

    EXPECT_EQ(level->score(), 977);
    EXPECT_EQ(LevelDataSerializer::Serialize(*level), before);
    // Comparing two snapshots would also pass if the serializer dropped velocities both times, so
    // two values are checked against the numbers set above.
    EXPECT_FLOAT_EQ(before.cubes[2].vy, -2.25f);
    EXPECT_FLOAT_EQ(before.cubes[2].rz, -3.5f);
}

// Quitting at any instant keeps every cube: held, merging and flying ones come back as cubes
// that are none of these any more.
TEST_F(SaveControllerTest, EveryCubeOnTheBoardIsSavedWhateverItIsDoing) {
    const auto cubes = Place({{2, {-2, 0.5f, 3}}, {4, {-1, 0.5f, 3}}, {8, {0, 0.5f, 3}}, {16, {1.5f, 0.5f, 3}}});
    cubes[1]->rb->SetVelocity({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(cubes[1]->Catch());
    cubes[1]->transform().SetPosition({-1.0f, 2.5f, 4.0f});
    // Both halves are sent to the midpoint of x 0 and 1.5, which is 0.75. Calling Merger directly
    // skips the contact, so the unequal numbers 8 and 16 do not matter here.
    cubes[2]->Merger({0.75f, 0.5f, 3.0f}, cubes[3]);
    cubes[3]->Merger({0.75f, 0.5f, 3.0f}, cubes[2]);
    cubes[0]->state = State::Shot;
    cubes[0]->rb->SetVelocity({0.0f, -1.0f, 2.0f});
    RunFrames(6);
    level->SetScore(12);

    ASSERT_EQ(save.SaveLevel(*level), std::nullopt);

    const LevelData saved = Saved();
    EXPECT_EQ(saved.levelScore, 12);
    ASSERT_EQ(saved.cubes.size(), 4u);
    EXPECT_EQ(saved.cubes[0].number, 2);
    EXPECT_NE(saved.cubes[0].vz, 0.0f) << "in flight with its velocity";
    const CubeData held = saved.cubes[1];
    EXPECT_EQ((std::vector{held.x, held.y, held.z, held.vx}), (std::vector{-1.0f, 2.5f, 4.0f, 0.0f})) << "let go where it is";
    for (const CubeData& merging : {saved.cubes[2], saved.cubes[3]}) {
        EXPECT_EQ(merging.y, 0.5f);
        EXPECT_EQ((std::vector{merging.vx, merging.vy, merging.vz}), (std::vector{0.0f, 0.0f, 0.0f}));
    }
    EXPECT_EQ(saved.cubes[2].x, 0.0f) << "where the merge began";
    EXPECT_EQ(saved.cubes[3].x, 1.5f);

    // The fixture's rules allow three cubes and would refuse these four.
    save.LoadLevel({.maxCubes = 4, .numbers = {2, 4, 8, 16}});
    ASSERT_EQ(level->cubes().size(), 4u);
    for (const auto& cube : level->cubes()) EXPECT_EQ(cube->state, State::Idle);
}

// Two kinds of damage, two outcomes: the cube at z = 1e6 is dropped, while the one with an
// infinite velocity stays with that velocity set to zero. What remains must pass the same check a
// loaded board faces.
TEST_F(SaveControllerTest, ACubeFlungIntoNowhereIsLeftOutRatherThanCostTheBoard) {
    const auto cubes = Place({{2, {0, 0.5f, 3}}, {4, {1, 0.5f, 3}}});
    cubes[1]->transform().SetPosition({0.0f, 0.5f, 1e6f});
    cubes[0]->rb->SetVelocity({std::numeric_limits<float>::infinity(), 0.0f, 0.0f});

    const LevelData saved = LevelDataSerializer::Serialize(*level);

    ASSERT_EQ(saved.cubes.size(), 1u);
    EXPECT_EQ(saved.cubes[0].number, 2);
    EXPECT_EQ(saved.cubes[0].vx, 0.0f);
    EXPECT_EQ(CheckSavedBoard(saved, rules), std::nullopt);
}

TEST_F(SaveControllerTest, ADamagedSaveRestoresAnEmptyBoard) {
    Place({{8, {0, 0.5f, 3}}});
    level->SetScore(300);
    folder.Write("levelData.dat", {0x00, 0x01, 0x00});

    save.LoadLevel(rules);

    EXPECT_EQ(level->score(), 0);
    EXPECT_TRUE(level->cubes().empty());
}

// Number, position, unrotated quaternion with its 1 last, then zero linear and angular velocity.
// At y 0.5 the cube rests on the floor.
CubeData RestingCube(int number) { return {number, 0, 0.5f, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}; }

// The first cube is valid, so a refusal is due to the second one alone.
LevelData WithCube(CubeData cube) { return {90, {RestingCube(2), cube}}; }

// A file that decodes is still refused when it holds what the game could never have saved.
TEST_F(SaveControllerTest, ABoardThatBreaksTheRulesIsKeptAsideAndRestoresEmpty) {
    CubeData farAway = RestingCube(4);
    farAway.x = 1e30f;
    CubeData spinning = RestingCube(4);
    spinning.ry = std::numeric_limits<float>::quiet_NaN();
    CubeData falling = RestingCube(4);
    falling.vy = -std::numeric_limits<float>::infinity();
    // The first board has four cubes against a limit of three; each other board breaks one rule
    // with its second cube. The lowest int is written as a subtraction because 2147483648 does not
    // fit an int.
    const LevelData refused[] = {
        LevelData{5, {RestingCube(2), RestingCube(2), RestingCube(4), RestingCube(4)}},
        WithCube(RestingCube(3)),
        WithCube(RestingCube(-2147483647 - 1)),
        WithCube(farAway),
        WithCube(spinning),
        WithCube(falling),
    };
    for (const LevelData& board : refused) {
        SCOPED_TRACE(LevelDataToJson(board).dump());
        // Files set aside in earlier rounds would otherwise add to the count at the end of this
        // one.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry);
        folder.Write("levelData.dat", EncodeLevelData(board));
        Place({{8, {0, 0.5f, 3}}});
        level->SetScore(300);

        save.LoadLevel(rules);

        EXPECT_EQ(level->score(), 0);
        EXPECT_TRUE(level->cubes().empty());
        EXPECT_FALSE(save.HasLevelSave()) << "kept aside";
        // One file left while HasLevelSave is false means the refused board was moved to another
        // name, not deleted.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

TEST_F(SaveControllerTest, TheSaveCanBeTestedAndDeletedEvenWhenThereIsNone) {
    EXPECT_FALSE(save.HasLevelSave());
    EXPECT_EQ(save.DeleteLevelSave(), std::nullopt);

    // An empty board still produces a file.
    ASSERT_EQ(save.SaveLevel(*level), std::nullopt);
    EXPECT_TRUE(save.HasLevelSave());
    EXPECT_EQ(save.DeleteLevelSave(), std::nullopt);

    EXPECT_FALSE(save.HasLevelSave());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace Korvane
