/*
 * Pins the easing functions to numbers. One test walks the range of eases and checks both ends, a
 * table fixes points in between, and two more tests pass a shape that changes the flash count, the
 * fading and the overshoot. Calls without a shape use the defaults, which the plain table depends
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    // The loop steps through the underlying numbers, so the enumerators must stay consecutive, and
    // an ease placed after InOutFlash would go unchecked.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << "ease " << i;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << "ease " << i;
    }
}

TEST(EaseTest, KnownValuesOfEachFamily) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out mirrors In: InBounce(0.5) = 1 - 0.765625 = 0.234375. InOut at 0.25 is half of In at 0.5,
    // so InOutBounce gives 0.1171875. InOutBack departs from this: half of -0.0876975 is about
    // -0.0438, yet it dips to -0.0996818.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        // One flash, the default: the quadratic eases.
        {Ease::Flash, 0.3f, 0.3f},
        {Ease::InFlash, 0.3f, 0.09f},
        {Ease::OutFlash, 0.3f, 0.51f},
        {Ease::InOutFlash, 0.25f, 0.125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, FlashesSwingBetweenTheEndsAndFadeWithThePeriod) {
    struct Case {
        Ease ease;
        EaseShape shape;
        float t;
        float expected;
    };
    // With n flashes the time splits into n equal legs that rise and fall in turn. InFlash with 2
    // flashes at 0.75 is halfway down the second leg, and 0.5 squared is 0.25.
    const Case cases[] = {
        {Ease::Flash, {2, 0}, 0.25f, 0.5f},
        {Ease::Flash, {2, 0}, 0.5f, 1.0f},
        {Ease::Flash, {2, 0}, 1.0f, 0.0f},  // an even count ends where it began
        {Ease::Flash, {3, 0}, 2.0f / 3.0f, 0.0f},
        {Ease::Flash, {3, 0}, 1.0f, 1.0f},
        {Ease::InFlash, {2, 0}, 0.75f, 0.25f},
        {Ease::Flash, {2, 1}, 0.5f, 0.5f},           // fading: the peak has sunk halfway at half time
        {Ease::Flash, {3, -1}, 1.0f / 3.0f, 1.0f / 3.0f},  // growing: the first peak is small
        {Ease::Flash, {3, -1}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.shape), c.expected, 1e-5f)
            << c.shape.overshoot << " flashes, period " << c.shape.period << " at " << c.t;
    }
}

TEST(EaseTest, BackOvershootIsAdjustable) {
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, {0.0f, 0.0f}), 0.125f, 1e-6f);  // no overshoot: cubic
    // With overshoot s the curve is t^2 * ((s + 1) * t - s), so s = 3 gives 0.25 * (2 - 3) = -0.25
    // at half time, below the default's -0.0877.
    EXPECT_LT(Evaluate(Ease::InBack, 0.5f, {3.0f, 0.0f}), Evaluate(Ease::InBack, 0.5f));
}

}  // namespace
}  // namespace engine
