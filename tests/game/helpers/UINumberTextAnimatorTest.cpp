/*
 * Runs the number animator on a scene's virtual clock and checks both the text it shows and the
 * texts it announces through its event. The fixture listens to that event and collects the
 * strings, while Step alternates one engine frame with one animator Update. The tests then compare
 * the collected strings, the current value and the final text after given spans of time.
 */
#include "game/helpers/UINumberTextAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/VirtualClock.h"

namespace {

using GameHelpers::TypeItem;
using GameHelpers::UINumberTextAnimator;

// Frames of an empty scene move the engine's clock that the animator reads.
class NumberAnimator : public ::testing::Test {
protected:
    NumberAnimator() { animator.changedCoins = &changed; changed.Add(this, [this](std::string t) { texts.push_back(t); }); }

    // Update follows each single frame instead of coming once at the end, so the numbers in
    // between are announced too.
    void Step(double seconds) {
        for (int i = 0; i < testsupport::VirtualClock::FramesIn(seconds); ++i) {
            clock.RunFrames(1);
            animator.Update();
        }
    }

    // The order of these members matters: the clock is built from the scene, and the animator,
    // which points at the event, is destroyed before it.
    engine::Scene scene;
    testsupport::VirtualClock clock{scene};
    engine::Event<std::string> changed;
    std::vector<std::string> texts;
    UINumberTextAnimator animator{100.0, true, 1.0f, TypeItem::Coin, 0.001f};
};

TEST_F(NumberAnimator, CountsToItsTargetAndAnnouncesOnlyTextThatChanged) {
    Step(0.5);
    EXPECT_EQ(texts, std::vector<std::string>{"100"}) << "an unchanged number is told once";
    animator.SetTargetValue(160.0);
    Step(0.5);
    // Half way through the count the value is 100 + 60 * 0.5 = 130.
    EXPECT_NEAR(animator.CurrentValue(), 130.0, 1.0);
    Step(0.6);
    EXPECT_EQ(animator.Text(), "160");
    EXPECT_TRUE(animator.IsDone());
    EXPECT_EQ(texts.size(), 61u) << "100 and each of the sixty steps up to 160";
    Step(1.0);
    EXPECT_EQ(texts.size(), 61u);
}

TEST_F(NumberAnimator, SettingTheSameTargetDoesNotRestartTheCount) {
    animator.SetTargetValue(200.0);
    Step(0.5);
    animator.SetTargetValue(200.0);
    // 1.05 s have passed since the first call, enough to finish; a count restarted at 0.5 s would
    // still be short of 200.
    Step(0.55);
    EXPECT_EQ(animator.Text(), "200");
}

struct Rounding {
    double value;
    const char* text;
};

class NumberAnimatorRounding : public NumberAnimator, public ::testing::WithParamInterface<Rounding> {};

TEST_P(NumberAnimatorRounding, WholeNumbersRoundHalvesToTheEvenNeighbour) {
    animator.Reset(GetParam().value, true, 1.0f, TypeItem::Coin, 0.001f);
    Step(1.0 / 60.0);
    EXPECT_EQ(animator.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Halves, NumberAnimatorRounding,
                         ::testing::Values(Rounding{2.5, "2"}, Rounding{3.5, "4"}, Rounding{-2.5, "-2"},
                                           Rounding{-0.4, "0"}, Rounding{125.0, "125"}, Rounding{7.6, "8"}));

}  // namespace
