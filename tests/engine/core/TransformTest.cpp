/*
 * Checks how transforms turn local values into world values and back, move between parents, number
 * their changes, read Euler angles and look at points. The scene tests build small hierarchies in
 * a SceneDriver, change one transform and read the effect on it or on its child. Rotations are
 * compared by what they do to the axes, since different quaternions or angles can mean the same
 * turn.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// Same turn of every axis (q and -q are the same rotation).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    for (Vector3 axis : {kRight, kUp, kForward}) ExpectNear(actual * axis, expected * axis);
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

class TransformTest : public ::testing::TestWithParam<Pose> {
protected:
    // Sets local values, so with a null parent they are the world pose as well, and under a parent
    // they are relative to it. Tests keep the returned reference while creating more objects, so
    // it must stay valid as the scene grows.
    Transform& Make(const Pose& pose, Transform* parent = nullptr) {
        Transform& t = driver.scene.CreateObject("t", parent).transform();
        t.SetLocalPosition(pose.position);
        t.SetLocalEulerAngles(pose.euler);
        t.SetLocalScale(pose.scale);
        return t;
    }

    SceneDriver driver;
};

TEST_P(TransformTest, WorldAndLocalRoundTripUnderAParent) {
    Transform& parent = Make(GetParam());
    Transform& child = Make({{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, &parent);

    const Vector3 world{-2.0f, 3.5f, 7.0f};
    const Quaternion worldRotation = Euler({10, 200, -30});
    child.SetPosition(world);
    child.SetRotation(worldRotation);
    ExpectNear(child.position(), world);
    ExpectSameRotation(child.rotation(), worldRotation);
    ExpectNear(parent.TransformPoint(child.localPosition()), world);
    ExpectNear(parent.InverseTransformPoint(world), child.localPosition());
    // The child's own scale is one, so its lossy scale is the parent's, component by component,
    // even though the child is turned against a parent scaled by {1, 3, 0.5}.
    ExpectNear(child.lossyScale(), GetParam().scale);
}

TEST_P(TransformTest, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform& parent = Make(GetParam());
    Transform& child = Make({{1, -2, 3}, {30, 60, 90}, {2, 0.5f, 1}});
    const Vector3 position = child.position();
    const Quaternion rotation = child.rotation();
    const Vector3 scale = child.lossyScale();

    // Keeping the world pose is the default, so the local values are recomputed: under a parent
    // scale of {1, 3, 0.5}, a world scale of {2, 0.5, 1} needs the local scale {2, 1/6, 2}.
    child.SetParent(&parent);
    EXPECT_EQ(child.parent(), &parent);
    ASSERT_EQ(parent.childCount(), 1);
    ExpectNear(child.position(), position);
    ExpectSameRotation(child.rotation(), rotation);
    ExpectNear(child.lossyScale(), scale);

    child.SetParent(nullptr);
    ExpectNear(child.localPosition(), position);
    ExpectSameRotation(child.localRotation(), rotation);
    ExpectNear(child.localScale(), scale);

    const Vector3 local = child.localPosition();
    // Here the same local numbers are read in the parent's space instead. Under the second pose
    // {1, -2, 3} doubles to {2, -4, 6}, turns to {6, -4, -2} and lands at {7, -2, 1}.
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), local);
    ExpectNear(child.position(), parent.TransformPoint(local));
}

INSTANTIATE_TEST_SUITE_P(Parents, TransformTest,
                         ::testing::Values(Pose{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           Pose{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
                                           Pose{{-4, 0.5f, 9}, {15, -40, 75}, {1, 3, 0.5f}},
                                           Pose{{2, 0, 0}, {0, 0, 180}, {-1, 1, 1}}));  // mirrored

TEST(TransformHierarchy, ChildFollowsItsParent) {
    SceneDriver driver;
    Transform& parent = driver.scene.CreateObject("parent").transform();
    Transform& child = driver.scene.CreateObject("child", &parent).transform();
    child.SetLocalPosition({1, 0, 0});
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3{2.0f});
    // A positive turn about y takes +x to -z; the parent's scale stretches the offset.
    ExpectNear(child.position(), {1, 2, 1});
    ExpectNear(child.forward(), {1, 0, 0});
    EXPECT_EQ(parent.Find("child"), &child);
    EXPECT_TRUE(child.IsChildOf(parent));
    child.SetParent(&child);
    parent.SetParent(&child);  // would make a cycle
    EXPECT_EQ(parent.parent(), nullptr);
}

// Mirrors key on the version alone, so a move to a parent that changed less often than the old
// one must still give a version the chain never had.
TEST(TransformVersion, EveryMoveBetweenParentsGivesANewVersion) {
    // The sweep is there because a clash may show at one count only. If a version merely added up
    // the changes along the chain, a move that adds one to the child while dropping an old parent
    // with one change more than the new would give the same number again.
    for (int oldParentChanges = 0; oldParentChanges < 6; ++oldParentChanges) {
        for (const bool worldPositionStays : {true, false}) {
            SceneDriver driver;
            Transform& oldParent = driver.scene.CreateObject("old").transform();
            Transform& newParent = driver.scene.CreateObject("new").transform();
            Transform& child = driver.scene.CreateObject("child", &oldParent).transform();
            for (int i = 0; i < oldParentChanges; ++i) oldParent.SetLocalPosition({static_cast<float>(i), 0, 0});
            const std::uint64_t before = child.version();
            child.SetParent(&newParent, worldPositionStays);
            EXPECT_NE(child.version(), before) << oldParentChanges << " changes, stays " << worldPositionStays;
            const std::uint64_t moved = child.version();
            newParent.SetLocalScale(Vector3{2.0f});
            EXPECT_GT(child.version(), moved) << "a change of the new parent";
        }
    }
}

struct EulerCase {
    Vector3 degrees;
    Vector3 vector;
    Vector3 turned;
};

class EulerOrder : public ::testing::TestWithParam<EulerCase> {};

// Euler angles turn about z first, then x, then y.
TEST_P(EulerOrder, TurnsAboutZThenXThenY) {
    const EulerCase c = GetParam();
    ExpectNear(Euler(c.degrees) * c.vector, c.turned);
}

// The cases with two angles tell the orders apart. For {90, 90, 0} the x turn takes up to forward
// and the y turn takes that to right; with y first, up would stay up and end as forward.
INSTANTIATE_TEST_SUITE_P(Cases, EulerOrder,
                         ::testing::Values(EulerCase{{0, 0, 90}, kRight, kUp}, EulerCase{{90, 0, 0}, kUp, kForward},
                                           EulerCase{{0, 90, 0}, kForward, kRight}, EulerCase{{90, 90, 0}, kUp, kRight},
                                           EulerCase{{90, 0, 90}, kRight, kForward},
                                           EulerCase{{0, 90, 90}, kRight, {0, 1, 0}},
                                           EulerCase{{0, 90, 90}, kUp, {0, 0, 1}}));

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, AnglesReadBackAsTheSameRotation) {
    const Quaternion q = Euler(GetParam());
    const Vector3 angles = EulerAngles(q);
    ExpectSameRotation(Euler(angles), q);
    // The upper bound is strict: adding 360 to a tiny negative angle can round to exactly 360 in a
    // float, which has to read as 0.
    for (float a : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

// At an x angle of 90 or -90 the y and z turns act about the same line, so many pairs give one
// rotation. The 89.5 and 89.9 cases sit just beside that pole.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{10, 20, 30}, Vector3{-10, 200, -45}, Vector3{89.9f, 10, 20},
                                           Vector3{89.5f, 10, 90}, Vector3{90, 30, 0}, Vector3{-90, 45, 60},
                                           Vector3{0, 0, 0}));

TEST(EulerAnglesReading, SmallAnglesReadBackExactlyAndNegativesWrap) {
    ExpectNear(EulerAngles(Euler({10, 20, 30})), {10, 20, 30});
    ExpectNear(EulerAngles(Euler({-10, 0, 0})), {350, 0, 0});
}

class LookAtTest : public ::testing::TestWithParam<Vector3> {};

TEST_P(LookAtTest, TurnsForwardTowardsTheTargetKeepingUpUp) {
    SceneDriver driver;
    Transform& parent = driver.scene.CreateObject("parent").transform();
    parent.SetEulerAngles({20, 70, -10});
    Transform& t = driver.scene.CreateObject("t", &parent).transform();
    t.SetPosition({1, 2, 3});
    const Vector3 target = GetParam();
    t.LookAt(target);
    ExpectNear(t.forward(), Normalized(target - t.position()));
    EXPECT_NEAR(t.right().y, 0.0f, kEps) << "no roll";
    EXPECT_GE(t.up().y, -kEps);
}

// From {1, 2, 3} these lie ahead, to the right, behind and below, almost straight up, straight up
// and straight down. In the last two the world's up gives no sideways direction, yet right must
// still be level.
INSTANTIATE_TEST_SUITE_P(Targets, LookAtTest,
                         ::testing::Values(Vector3{1, 2, 10}, Vector3{5, 2, 3}, Vector3{-3, 0, -1},
                                           Vector3{1, 9, 3.001f}, Vector3{1, 12, 3}, Vector3{1, -5, 3}));

// The direction to the target is zero here, so there is no turn to derive and the old rotation has
// to stay.
TEST(LookAtEdge, LookingAtItsOwnPositionChangesNothing) {
    SceneDriver driver;
    Transform& t = driver.scene.CreateObject("t").transform();
    t.SetEulerAngles({0, 45, 0});
    const Quaternion before = t.rotation();
    t.LookAt(t.position());
    ExpectSameRotation(t.rotation(), before);
}

TEST(Normalising, TinyVectorsBecomeZero) {
    // Compared exactly: the result is zero itself, not a short vector or a division by a tiny
    // length.
    EXPECT_EQ(Normalized(Vector3{1e-6f, 0, 0}), Vector3{0.0f});
    ExpectNear(Normalized(Vector3{0, 3, 4}), {0, 0.6f, 0.8f});
}

}  // namespace
}  // namespace engine::testing
