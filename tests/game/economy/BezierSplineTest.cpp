/*
 * Builds splines from a start, an end and the points between, then checks their shape and a walker
 * moving along them. Distances along the path are compared with positions that can be worked out
 * by hand. The walker test uses the fixture's clock, so its half second is virtual time.
 */
#include "game/economy/BezierSpline.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Scene.h"
#include "game/economy/BezierWalker.h"
#include "game/economy/SplineGenerator.h"
#include "tests/game/economy/EconomyScene.h"

namespace Korvane {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    // The limit applies to the distance between the points, not to each coordinate by itself.
    EXPECT_LT(glm::length(actual - expected), 0.02f) << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

using BezierSplineTest = testing::EconomyScene;

TEST_F(BezierSplineTest, PointsInALineGiveAStraightPathWalkedAtAnEvenSpeed) {
    const std::array<Vector3, 2> middle{Vector3{1, 0, 0}, Vector3{2, 0, 0}};
    BezierSpline& spline = SplineGenerator::GetNewSpline({0, 0, 0}, {3, 0, 0}, middle);

    EXPECT_EQ(spline.gameObject().name(), "Spline");
    EXPECT_EQ(spline.transform().parent(), &runtime->transform()) << "under the runtime holder";
    // The two ends are added to the middle points: 2 + 2 = 4.
    EXPECT_EQ(spline.Count(), 4);
    EXPECT_NEAR(spline.Length(), 3.0f, 0.01f);
    ExpectNear(spline.GetPointAtDistance(0.75f), {0.75f, 0, 0}, "a quarter");
    ExpectNear(spline.GetPointAtDistance(2.25f), {2.25f, 0, 0}, "three quarters");
}

TEST_F(BezierSplineTest, ACurvePassesThroughItsMiddlePointAndTheWalkerArrivesOnTime) {
    const std::array<Vector3, 1> middle{Vector3{2, 3, 1}};
    BezierSpline& spline = SplineGenerator::GetNewSpline({0, 0, 0}, {4, 0, 2}, middle);
    ExpectNear(spline.GetPointAtDistance(spline.Length() * 0.5f), {2, 3, 1}, "the middle, by symmetry");
    // No curve through the middle is shorter than the two straight lines to it. Each is the root
    // of 4 + 9 + 1, about 3.74, so the length must be at least about 7.48, less a small tolerance.
    EXPECT_GT(spline.Length(), 2.0f * glm::length(Vector3{2, 3, 1}) - 0.01f);

    engine::GameObject& rider = scene.CreateObject("Rider");
    auto& walker = rider.AddComponent<BezierWalker>();
    walker.spline = spline;
    walker.travelTime = 1.0f;
    int arrivals = 0;
    walker.onPathCompleted = [&] { ++arrivals; };

    Run(0.5);
    EXPECT_NEAR(walker.NormalizedT(), 0.5f, 0.02f);
    EXPECT_EQ(arrivals, 0);
    // That makes 1.1 s for a trip of 1 s. The extra frames show that the walker stays at the end
    // and reports its arrival only once.
    Run(0.6);
    ExpectNear(rider.transform().position(), {4, 0, 2}, "the end");
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Korvane
