/*
 * Checks how a curve turns a time into a value: the Hermite blend between two keys, the ordering
 * of keys by time, the held values beyond both ends, and the linear and ease-in-out builders. Each
 * test makes its own curves and compares samples with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, SegmentsAreCubicHermite) {
    const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // h10(0.5) = 0.125 times the out-tangent 2, plus h01(0.5) = 0.5 times the value 1.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6f);
    // Tangents are slopes per unit of time, so a longer segment scales them.
    const AnimationCurve wide({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(wide.Evaluate(1.0f), 0.5f + 0.125f * 2.0f * 2.0f, 1e-6f);
}

TEST(AnimationCurveTest, KeysAreOrderedAndTheEndsHoldOutside) {
    // The keys arrive at times 1, 0 and 2, so reading 1, 5 and 3 at times 0, 1 and 2 shows that
    // they were sorted.
    AnimationCurve curve({{1.0f, 5.0f}, {0.0f, 1.0f}});
    curve.AddKey({2.0f, 3.0f});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.endTime(), 2.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, LinearAndEaseInOutHelpers) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
