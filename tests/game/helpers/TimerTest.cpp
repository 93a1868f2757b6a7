/*
 * Drives a timer by hand with explicit time steps, so the expectations depend on nothing but the
 * seconds passed to UpdateInternal. Two plain tests cover the boundary at the duration and the
 * effect of a pause on the count. The parameterised test brings a fresh timer into a given state,
 * applies a single pause or unpause and checks the state that results.
 */
#include "game/helpers/Timer.h"

#include <gtest/gtest.h>

namespace {

using GameHelpers::Timer;
using GameHelpers::TimerState;

TEST(Timer, ZeroDurationIsCompleteWhileRunningAndElapsesOnTheFirstPositiveStep) {
    Timer timer;
    timer.Start(0.0f);
    EXPECT_EQ(timer.State(), TimerState::Running);
    EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);
    timer.UpdateInternal(0.0f);
    EXPECT_EQ(timer.State(), TimerState::Running) << "reaching the duration is not passing it";
    timer.UpdateInternal(1.0f / 60.0f);
    EXPECT_TRUE(timer.Elapsed());
}

TEST(Timer, CountsOnlyWhileRunningAndElapsesPastItsDuration) {
    Timer timer;
    EXPECT_FLOAT_EQ(timer.Progress(), 1.0f) << "disabled";
    timer.Start(2.0f);
    timer.UpdateInternal(0.5f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.25f);
    timer.Pause();
    // Were these 5 s counted, TimeSpent would read 5.5 instead of 0.5.
    timer.UpdateInternal(5.0f);
    EXPECT_FLOAT_EQ(timer.TimeSpent(), 0.5f);
    timer.Unpause();
    timer.UpdateInternal(1.5f);
    // The counted steps add up to 0.5 + 1.5 = 2.0 s, exactly the duration, so the timer has
    // reached its end but not passed it.
    EXPECT_EQ(timer.State(), TimerState::Running);
    timer.AddTime(1.0f);
    timer.UpdateInternal(1.01f);
    EXPECT_TRUE(timer.Elapsed());
    EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);
}

struct Move {
    TimerState from;
    bool pause;  // else unpause
    TimerState to;
};

class TimerPause : public ::testing::TestWithParam<Move> {};

TEST_P(TimerPause, MovesOnlyBetweenRunningOrElapsedAndPaused) {
    const Move& move = GetParam();
    Timer timer;
    // Elapsed is reached through a zero duration, which the 0.1 s step below passes.
    if (move.from != TimerState::Disabled) timer.Start(move.from == TimerState::Elapsed ? 0.0f : 1.0f);
    if (move.from == TimerState::Elapsed) timer.UpdateInternal(0.1f);
    if (move.from == TimerState::Paused) timer.Pause();
    // A wrong starting state would make the final check meaningless, so it stops the test here.
    ASSERT_EQ(timer.State(), move.from);
    move.pause ? timer.Pause() : timer.Unpause();
    EXPECT_EQ(timer.State(), move.to);
}

INSTANTIATE_TEST_SUITE_P(
    States, TimerPause,
    ::testing::Values(Move{TimerState::Disabled, true, TimerState::Disabled},
                      Move{TimerState::Running, true, TimerState::Paused},
                      Move{TimerState::Elapsed, true, TimerState::Paused},
                      Move{TimerState::Running, false, TimerState::Running},
                      Move{TimerState::Paused, false, TimerState::Running},
                      Move{TimerState::Disabled, false, TimerState::Disabled}));

}  // namespace
