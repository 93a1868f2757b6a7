/*
 * Plays scripted presses, moves and releases against cubes on the test board and checks which cube
 * the movement system holds afterwards. World positions are turned into screen points first, so a
 * press has to find its cube through the camera as a finger would. Input steps are only queued
 * when they are written; they happen while frames run, which is why RunUntilInputDone stands
 * between the script and the checks. A catch shows in three places that have to agree: the cube's
 * state, its kinematic body and the system's catchedCube.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "game/cubes/CubesMovementSystem.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/cubes/CubeScene.h"
#include "tests/support/Tuning.h"

namespace Korvane::testing {
namespace {

using engine::Vector3;
using CubesMovementSystemTest = CubeScene;

TEST_F(CubesMovementSystemTest, APressCatchesAnIdleCubeButNotOneInFlight) {
    struct Case {
        State before;
        State after;
        bool caught;
    };
    for (const Case& c : {Case{State::Idle, State::Catched, true}, Case{State::Shot, State::Shot, false}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Cube3D& cube = MakeCube(4, {0.0f, 0.5f, 4.0f}, c.before);
        // MakeCube returns before the cube's first frame, so the cube gets two frames before the
        // finger comes down.
        RunFrames(2);
        input.Press(ScreenPoint(cube.transform().position()));
        RunUntilInputDone();
        EXPECT_EQ(cube.state, c.after);
        EXPECT_EQ(movement->catchedCube.get() == &cube, c.caught);
        // A held cube is moved by the system and not by physics; the shot cube has to keep its
        // dynamic body.
        EXPECT_EQ(cube.rb->isKinematic(), c.caught);
        input.Release();
        RunUntilInputDone();
        // The next case puts its cube on the same spot, so this one has to be gone by then.
        scene.Destroy(cube.gameObject());
        RunFrames(1);
    }
}

// Both cubes of a merge are pulled together by the merge itself: a press on either changes nothing.
TEST_F(CubesMovementSystemTest, APressOnAMergingCubeDoesNotCatchIt) {
    // A check that fails inside the helper does not end this test, so HasFailure is asked before
    // cubes that never began to merge are pressed.
    const auto pair = StartMerge(8);
    if (HasFailure()) return;

    for (Cube3D* pressed : pair) {
        // Worked out anew for each press, because the merge goes on moving the cubes while the
        // first press is played.
        input.Press(ScreenPoint(pressed->transform().position()));
        RunUntilInputDone();
        EXPECT_EQ(pressed->state, State::Merger);
        EXPECT_FALSE(movement->catchedCube);
        EXPECT_FALSE(pressed->carriedByPlayer);
        input.Release();
        RunUntilInputDone();
    }
}

TEST_F(CubesMovementSystemTest, ACatchPulsesOnlyWithVibrationOn) {
    for (const bool vibra : {true, false}) {
        SCOPED_TRACE(vibra);
        Data::UserSettings.IsVibra = vibra;
        // The counter runs on through both rounds, so only the difference belongs to this catch.
        const int pulsesBefore = haptics->lightImpacts();
        Cube3D& cube = MakeCube(4, {0.0f, 0.5f, 4.0f});
        RunFrames(2);
        input.Tap(ScreenPoint(cube.transform().position()));
        RunUntilInputDone();
        EXPECT_EQ(haptics->lightImpacts() - pulsesBefore, vibra ? 1 : 0);
        scene.Destroy(cube.gameObject());
        RunFrames(1);
    }
}

TEST_F(CubesMovementSystemTest, ACarriedCubeStaysInsideTheAllowedBox) {
    Cube3D& cube = MakeCube(4, {0.0f, 0.5f, 4.0f});
    RunFrames(2);
    const engine::Vector2 onCube = ScreenPoint(cube.transform().position());
    // Drags to the last pixel column at an unchanged height, then holds still so that the cube has
    // time to arrive at its limit.
    input.Press(onCube).MoveTo({static_cast<float>(engine::Screen::width() - 1), onCube.y}, 10).Wait(120);
    RunUntilInputDone();

    const Vector3 held = cube.transform().position();
    // The drag drives x into its limit, so it must equal the bound; y and z only have to lie
    // within theirs.
    EXPECT_FLOAT_EQ(held.x, 2.35f);
    EXPECT_GE(held.y, 0.0f);
    EXPECT_LE(held.y, 4.0f);
    EXPECT_GE(held.z, 1.1f);
    EXPECT_LE(held.z, 10.5f);
    EXPECT_EQ(cube.state, State::Catched);
}

TEST_F(CubesMovementSystemTest, AReleasedCubeIsIdleAtOnceAndPushedDown) {
    Cube3D& cube = MakeCube(4, {0.0f, 0.5f, 4.0f});
    RunFrames(2);
    input.Press(ScreenPoint(cube.transform().position())).Wait(30);
    RunUntilInputDone();
    ASSERT_EQ(cube.state, State::Catched);
    EXPECT_GT(cube.transform().position().y, 1.0f);  // lifted towards the carrying height

    input.Release();
    RunUntilInputDone();
    EXPECT_EQ(cube.state, State::Idle);
    EXPECT_FALSE(cube.rb->isKinematic());
    // Downward speed is negative, so "less than" means at least as fast as the impulse alone would
    // give, with 0.05 of slack.
    EXPECT_FALSE(movement->catchedCube);
    // The impulse alone changes the speed by downForce / mass; gravity adds to it.
    EXPECT_LT(cube.rb->velocity().y, -movement->downForce / cube.rb->mass() + 0.05f);
}

TEST_F(CubesMovementSystemTest, AReleaseOfAnotherCubeLeavesTheHeldOneHeld) {
    Cube3D& held = MakeCube(4, {0.0f, 0.5f, 4.0f});
    Cube3D& other = MakeCube(8, {2.0f, 0.5f, 8.0f});
    RunFrames(2);
    input.Press(ScreenPoint(held.transform().position())).Wait(10);
    RunUntilInputDone();
    ASSERT_EQ(held.state, State::Catched);

    // Called directly, with no input: the finger is still down on the held cube, and only the
    // argument names the wrong one.
    movement->ReleaseItem(&other);

    EXPECT_EQ(movement->catchedCube.get(), &held);
    EXPECT_EQ(held.state, State::Catched);
    EXPECT_EQ(other.state, State::Idle);
    EXPECT_TRUE(held.rb->isKinematic());
}

// Carried at board height into a resting equal cube: the resting cube notices the contact, the
// movement system forgets the held one, and letting go afterwards changes nothing.
TEST_F(CubesMovementSystemTest, AHeldCubeThatMergesIsForgottenAndItsReleaseChangesNothing) {
    // Set before the catch, so the cube is carried with its centre at 0.5, level with the resting
    // one. At the usual height it is lifted above 1.0, as the release test shows, and would not
    // meet the other squarely.
    testsupport::Tuning().movingPosY = 0.5f;
    Cube3D& held = MakeCube(8, {-1.5f, 0.5f, 4.0f});
    Cube3D& resting = MakeCube(8, {1.5f, 0.5f, 4.0f});
    RunFrames(2);
    // The carried cube keeps one unit nearer the camera than the point under the finger.
    const engine::Vector2 behindResting = ScreenPoint({1.5f, 0.0f, 5.0f});
    // The finger heads for z = 5 so that the cube travels along z = 4, straight into the resting
    // one. The release is left out of this script on purpose: the loop below runs frames until the
    // merge begins, or gives up at 3 s, and the finger lifts only after the system has been seen
    // to forget the cube.
    input.Press(ScreenPoint(held.transform().position())).MoveTo(behindResting, 20);
    while (held.state != State::Merger && now() < 3.0) RunFrames(1);

    ASSERT_EQ(held.state, State::Merger);
    EXPECT_EQ(resting.state, State::Merger);
    EXPECT_FALSE(movement->catchedCube);
    input.Release().Wait(40);
    RunUntilInputDone();
    EXPECT_EQ(held.state, State::Merger);
    EXPECT_TRUE(held.rb->isKinematic());
    ASSERT_EQ(merges.size(), 1u);
    // One event for the pair, with the resting cube first because it is the one that noticed the
    // contact.
    EXPECT_EQ(merges[0].cube1, &resting);
    EXPECT_EQ(merges[0].cube2, &held);
}

}  // namespace
}  // namespace Korvane::testing
