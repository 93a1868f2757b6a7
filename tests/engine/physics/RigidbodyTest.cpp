/*
 * Checks how rigid bodies move: forces and torques, kinematic switching, sleep, scaling,
 * teleports, interpolation and repeatability. Tests that need exact arithmetic call FixedStep
 * directly and compare with a hand-computed result, while those about settling run whole seconds
 * of scene frames and allow a tolerance. A body's pose and its transform are often checked side by
 * side, because a step must write to the transform and a change to the transform must reach the
 * body. The last test builds the same pile twice and compares the raw floats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// 0.02 s, the time one call to FixedStep advances the simulation.
constexpr float kStep = Time::kFixedDeltaTime;

// Equal to float precision: a few units in the last place of the larger magnitude.
void ExpectFloatClose(Vector3 actual, Vector3 expected) {
    // Epsilon is about 1.2e-7, so an expected value of 5 allows an error near 2.4e-6. The lower
    // bound of 1 keeps the tolerance at about 4.8e-7 for values near zero, where a purely relative
    // one would shrink to nothing.
    for (int i = 0; i < 3; ++i) {
        const float tolerance = 4.0f * std::numeric_limits<float>::epsilon() * std::max(1.0f, std::abs(expected[i]));
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
    }
}

// The two flags span the four force modes. For a force of 3 on the 2 kg box, Force gives 3 / 2 *
// 0.02 = 0.03, Acceleration 0.06, Impulse 1.5 and VelocityChange 3.
struct ModeCase {
    ForceMode mode;
    bool perMass;  // divided by mass (linear) or inertia (angular)
    bool perStep;  // times the step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // A 2 kg box of 1 x 2 x 3 floating free: its inertia is m/12 (13, 10, 5).
    Rigidbody& FreeBox() {
        Rigidbody& body = Cube("Box", {0, 5, 0});
        body.GetComponent<BoxCollider>()->SetSize({1, 2, 3});
        body.SetMass(2.0f);
        // Gravity and angular drag would add their own change to the velocities during the step
        // and hide the exact effect of the force or torque.
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        // Not zero, so the force test shows that a force adds to the motion already there instead
        // of replacing it.
        body.SetVelocity({0.5f, -0.25f, 1.0f});
        return body;
    }
    // The expected velocity change. Division is per component, so the same helper serves a mass
    // repeated on three axes and an inertia that differs on each; modes that ignore mass divide by
    // 1.
    static Vector3 Scaled(Vector3 value, Vector3 per, bool perMass, bool perStep) {
        return value / (perMass ? per : Vector3{1.0f}) * (perStep ? kStep : 1.0f);
    }
};

TEST_P(ForceModeTest, ForceChangesVelocityExactlyOverOneStep) {
    const ModeCase c = GetParam();
    Rigidbody& body = FreeBox();
    const Vector3 before = body.velocity();
    const Vector3 force{3.0f, -4.0f, 5.0f};
    body.AddForce(force, c.mode);
    world().FixedStep();
    ExpectFloatClose(body.velocity() - before, Scaled(force, Vector3{2.0f}, c.perMass, c.perStep));
}

TEST_P(ForceModeTest, TorqueChangesAngularVelocityExactlyOverOneStep) {
    const ModeCase c = GetParam();
    Rigidbody& body = FreeBox();
    const Vector3 torque{0.3f, -0.2f, 0.1f};
    body.AddTorque(torque, c.mode);
    world().FixedStep();
    // A solid box has m / 12 times the sum of the squares of its other two sides on each axis: 4 +
    // 9 = 13, 1 + 9 = 10 and 1 + 4 = 5. With 2 kg that is about (2.17, 1.67, 0.83). The box is
    // unrotated, so its own axes match the world's, and it starts without spin, so the final
    // angular velocity is the whole change.
    const Vector3 inertia = Vector3{13.0f, 10.0f, 5.0f} * (2.0f / 12.0f);
    ExpectFloatClose(body.angularVelocity(), Scaled(torque, inertia, c.perMass, c.perStep));
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ModeCase{ForceMode::Force, true, true},
                                           ModeCase{ForceMode::Acceleration, false, true},
                                           ModeCase{ForceMode::Impulse, true, false},
                                           ModeCase{ForceMode::VelocityChange, false, false}));

// The positions are compared exactly: neither the impulse nor a second of gravity may move the
// body by even a rounding error.
TEST_F(PhysicsTest, GravityAndForcesLeaveAKinematicBodyAlone) {
    Rigidbody& body = Cube("Box", {0, 5, 0});
    body.SetKinematic(true);
    body.AddForce({100, 0, 0}, ForceMode::Impulse);
    RunSeconds(1.0);
    EXPECT_EQ(body.position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(body.transform().position(), (Vector3{0, 5, 0}));
}

TEST_F(PhysicsTest, KinematicBodyKeepsReportingItsVelocitiesAndResumesWithWrittenOnes) {
    Rigidbody& body = Cube("Box", {0, 10, 0});
    body.SetVelocity({1, 2, 3});
    body.SetAngularVelocity({0.5f, 0, 0});
    RunSeconds(0.1);

    // Read just before the switch, because gravity has already changed the velocity that was set.
    // The kinematic body must go on reporting these values, not the ones first written.
    const Vector3 velocity = body.velocity();
    const Vector3 spin = body.angularVelocity();
    body.SetKinematic(true);
    EXPECT_EQ(body.velocity(), velocity);
    EXPECT_EQ(body.angularVelocity(), spin);
    const Vector3 frozenAt = body.position();
    RunSeconds(0.5);
    EXPECT_EQ(body.position(), frozenAt) << "a kinematic body does not move by itself";
    EXPECT_EQ(body.velocity(), velocity) << "but still reports what it had";
    EXPECT_EQ(body.angularVelocity(), spin);

    body.SetKinematic(false);
    body.SetVelocity({4, 0, 0});
    body.SetAngularVelocity({0, 0, 0});
    // Written velocities can be read back at once, before any step. The step that follows then
    // adds 9.81 * 0.02, about 0.196, downwards and moves the body 4 * 0.02 = 0.08 along x.
    EXPECT_EQ(body.velocity(), (Vector3{4, 0, 0}));
    world().FixedStep();
    ExpectFloatClose(body.velocity(), {4, -9.81f * kStep, 0});
    EXPECT_NEAR(body.position().x, frozenAt.x + 4 * kStep, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodyMovedWithMovePositionPushesADynamicOne) {
    Floor();
    Rigidbody& pushed = Cube("Pushed", {0, 0.5f, 0});
    Rigidbody& pusher = Cube("Pusher", {-1.5f, 0.5f, 0});
    pusher.SetKinematic(true);
    RunSeconds(0.5);

    for (int step = 1; step <= 75; ++step) {  // 1.5 s at 2 units per second
        // Computed from the step number instead of added up, so rounding does not build up over 75
        // steps. The last target is -1.5 + 2 * 0.02 * 75 = 1.5.
        pusher.MovePosition({-1.5f + 2.0f * kStep * static_cast<float>(step), 0.5f, 0});
        world().FixedStep();
    }
    EXPECT_NEAR(pusher.position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(pusher.transform().position().x, 1.5f, 1e-5f) << "the move is written to the transform";
    // The pusher's leading face ends at x = 2, so a box of the same size in front of it cannot
    // have its centre much below 2.5.
    EXPECT_GT(pushed.position().x, 2.0f) << "pushed ahead of the kinematic box";
}

TEST_F(PhysicsTest, CubeDroppedOnTheFloorComesToRestAndSleeps) {
    Floor();
    Rigidbody& cube = Cube("Cube", {0, 3, 0});
    cube.transform().SetEulerAngles({10, 20, 30});
    RunSeconds(1.0);
    // The drop takes about 0.7 s and the cube lands tilted, so after one second it must still
    // count as moving.
    EXPECT_FALSE(cube.IsSleeping());
    RunSeconds(5.0);
    EXPECT_TRUE(cube.IsSleeping());
    EXPECT_NEAR(cube.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(cube.velocity()), 0.1f);

    // Both calls take effect immediately, with no step in between.
    cube.WakeUp();
    EXPECT_FALSE(cube.IsSleeping());
    cube.Sleep();
    EXPECT_TRUE(cube.IsSleeping());
}

// The parent doubles the local height, so the cube starts at world y = 4 and is two units wide.
// The body works in world space, and its pose has to be converted back through the parent's
// position, turn and scale when it is written to the transform; the parent link itself must
// survive.
TEST_F(PhysicsTest, BodyUnderAMovedScaledParentRestsAtTheRightWorldPose) {
    Floor();
    GameObject& level = scene().CreateObject("Level");
    level.transform().SetPosition({3, 0, 0});
    level.transform().SetEulerAngles({0, 90, 0});
    level.transform().SetLocalScale(Vector3{2.0f});
    GameObject& cube = scene().CreateObject("Cube", &level.transform());
    cube.transform().SetLocalPosition({0, 2, 0});
    cube.AddComponent<BoxCollider>();
    Rigidbody& body = cube.AddComponent<Rigidbody>();
    RunSeconds(3.0);
    EXPECT_NEAR(body.position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body.position().y, 1.0f, 0.02f) << "twice the size, so twice as high";
    const Vector3 world = cube.transform().position();
    EXPECT_NEAR(glm::length(world - body.position()), 0.0f, 1e-4f);
    EXPECT_EQ(cube.transform().parent(), &level.transform());
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformScale) {
    Floor();
    Rigidbody& cube = Cube("Cube", {0, 0.5f, 0});
    RunSeconds(1.0);
    // Growing around its centre puts the cube's bottom half a unit inside the floor. The
    // simulation has to push it up to y = 1.
    cube.transform().SetLocalScale(Vector3{2.0f});
    RunSeconds(2.0);
    EXPECT_NEAR(cube.position().y, 1.0f, 0.02f) << "a doubled cube rests on its doubled half size";
}

// The shapes are remade inside the body Bullet already has: nothing is rebuilt, the touch with
// the floor goes on, and the mass and its spread follow the new size.
TEST_F(PhysicsTest, AScaleChangeReshapesTheBodyInPlace) {
    Listen(Floor());
    Rigidbody& cube = Cube("Cube", {0, 0.5f, 0});
    GameObject& pair = scene().CreateObject("Pair");
    pair.transform().SetPosition({4, 0.5f, 0});
    // Two unit boxes side by side, together reaching from x = 3 to 5. Doubling the scale also
    // doubles their offsets, so they then reach from 2 to 6 and stay clear of the cube, which ends
    // at x = 1.
    pair.AddComponent<BoxCollider>().SetCenter({-0.5f, 0, 0});
    pair.AddComponent<BoxCollider>().SetCenter({0.5f, 0, 0});
    pair.AddComponent<Rigidbody>();
    RunSeconds(1.0);
    log.clear();
    // Taken after everything is built and settled, so only rebuilds caused by the scale change
    // could raise it.
    const std::uint64_t rebuilds = world().stats().rebuilds;

    cube.transform().SetLocalScale(Vector3{2.0f});
    pair.transform().SetLocalScale(Vector3{2.0f});
    RunSeconds(2.0);
    EXPECT_EQ(world().stats().rebuilds, rebuilds);
    EXPECT_TRUE(log.empty()) << "no exit and enter: the floor was touched all along";
    EXPECT_NEAR(cube.position().y, 1.0f, 0.02f);
    EXPECT_NEAR(pair.transform().position().y, 1.0f, 0.02f) << "both halves grew and moved out";
    EXPECT_NEAR(pair.transform().position().x, 4.0f, 0.02f);
}

// It can touch nothing, so Bullet does not hold it; it still moves and reports where it is.
TEST_F(PhysicsTest, AKinematicBodyWithoutCollidersStaysOutOfBullet) {
    const int before = world().stats().bodies;
    GameObject& carrier = scene().CreateObject("Carrier");
    Rigidbody& body = carrier.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // Adding the Rigidbody and making it kinematic must leave the count where it was, even before
    // a step runs. The count rises only when a collider is added below.
    EXPECT_EQ(world().stats().bodies, before);
    body.MovePosition({1, 2, 3});
    world().FixedStep();
    EXPECT_EQ(carrier.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(body.position(), (Vector3{1, 2, 3}));

    carrier.AddComponent<BoxCollider>();
    EXPECT_EQ(world().stats().bodies, before + 1);
    body.SetKinematic(false);
    carrier.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(world().stats().bodies, before + 1) << "a dynamic body stays, collider or not";
}

TEST_F(PhysicsTest, TransformSetFromCodeTeleportsTheBodyKeepingItsVelocity) {
    Rigidbody& body = Cube("Box", {0, 0, 0});
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    world().FixedStep();
    body.transform().SetPosition({10, 0, 0});
    world().FixedStep();
    // The second step starts from the teleported position: 10 plus one step at 1 unit per second,
    // 10.02. The 0.02 gained in the first step is discarded.
    EXPECT_NEAR(body.position().x, 10 + kStep, 1e-5f);
    EXPECT_EQ(body.velocity(), (Vector3{1, 0, 0}));
}

TEST_F(PhysicsTest, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
    Rigidbody& body = Cube("Box", {0, 0, 0});
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    world().FixedStep();
    world().FixedStep();
    // The last two steps left the body at x = 0.02 and 0.04. Alpha 0 gives the older pose, 1 the
    // newer, and 0.5 the point halfway, 0.03.
    EXPECT_NEAR(body.InterpolatedPose(0.0f).position.x, kStep, 1e-6f);
    EXPECT_NEAR(body.InterpolatedPose(0.5f).position.x, 1.5f * kStep, 1e-6f);
    EXPECT_NEAR(body.InterpolatedPose(1.0f).position.x, 2.0f * kStep, 1e-6f);
}

TEST_F(PhysicsTest, InterpolationAlphaIsHowFarTheFrameIsPastTheLastStep) {
    PhysicsWorld& physics = world();
    driver.Run(2);  // 1/30 s: one step, at 0.02 s
    // The frame ends at 0.0333 s, which is 0.0133 s past the step, or about 0.667 of the way to
    // the next one.
    EXPECT_NEAR(physics.InterpolationAlpha(), (1.0 / 30.0 - 0.02) / 0.02, 1e-4);
}

TEST_F(PhysicsTest, SpinIsCappedAtTheMaximumAngularVelocity) {
    Rigidbody& body = Cube("Box", {0, 0, 0});
    body.SetUseGravity(false);
    body.SetAngularVelocity({0, 50, 0});
    world().FixedStep();
    // The requested 50 is above the cap, so the spin is cut down to it. The limit is read from the
    // body, so the test does not depend on its value.
    EXPECT_NEAR(glm::length(body.angularVelocity()), body.maxAngularVelocity(), 1e-4f);
}

// A pile of tumbling cubes after 10 s, in a fresh scene each time.
std::vector<float> PileAfterTenSeconds() {
    SceneDriver driver;
    GameObject& floor = driver.scene.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    std::vector<Rigidbody*> cubes;
    for (int i = 0; i < 12; ++i) {
        GameObject& cube = driver.scene.CreateObject("Cube");
        const float f = static_cast<float>(i);
        // Offsets on a circle of radius 0.3 and a different tilt for each cube keep the stack from
        // standing as a straight column, so it involves many uneven contacts.
        cube.transform().SetPosition({0.3f * std::sin(f), 1.0f + 1.1f * f, 0.3f * std::cos(f)});
        cube.transform().SetEulerAngles({17.0f * f, 31.0f * f, 7.0f * f});
        cube.AddComponent<BoxCollider>();
        auto& body = cube.AddComponent<Rigidbody>();
        body.AddTorque({f, -f, 0.5f * f}, ForceMode::Impulse);
        cubes.push_back(&body);
    }
    // 600 frames of 1/60 s make the ten seconds.
    driver.Run(600);
    std::vector<float> state;
    for (const Rigidbody* cube : cubes) {
        const Vector3 p = cube->position();
        const Quaternion q = cube->rotation();
        // Seven floats per cube, 84 for the pile, in creation order so both runs line up.
        state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return state;
}

TEST(PhysicsDeterminismTest, SameInputsGiveBitIdenticalPosesAfterTenSeconds) {
    const std::vector<float> first = PileAfterTenSeconds();
    const std::vector<float> second = PileAfterTenSeconds();
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, with no tolerance: a difference in the last place of one float fails. The
    // size check before it keeps the comparison within both buffers.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::testing
