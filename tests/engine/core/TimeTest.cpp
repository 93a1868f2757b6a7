/*
 * Runs a scene on the virtual clock and checks how frames become fixed steps and time readings.
 * The fixture's Clockwatch counts the steps and keeps the delta seen inside each hook, and the
 * tests compare those with the static Time getters. Time is shared by all scenes, so the getters
 * are read after the run they describe.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

// Counts fixed steps and records what each hook reads from the clock.
struct Clockwatch : Behaviour {
    int fixedSteps = 0;
    float fixedDelta = 0.0f;
    float updateDelta = 0.0f;
    void FixedUpdate() override {
        ++fixedSteps;
        // The same getter gives the fixed step here and the frame's delta in Update.
        fixedDelta = Time::deltaTime();
    }
    void Update() override { updateDelta = Time::deltaTime(); }
};

class TimeTest : public ::testing::Test {
protected:
    // Must stay above watch, whose initialiser creates an object in this driver's scene.
    SceneDriver driver;
    Clockwatch& watch = driver.scene.CreateObject("watch").AddComponent<Clockwatch>();
};

TEST_F(TimeTest, FiftyFixedStepsASecondAtSixtyFrames) {
    // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s.
    driver.Run(60);
    EXPECT_EQ(watch.fixedSteps, 50);
    driver.Run(60);
    EXPECT_EQ(watch.fixedSteps, 100);
    EXPECT_FLOAT_EQ(watch.fixedDelta, Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(watch.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(watch.updateDelta, 1.0f / 60.0f);
    EXPECT_EQ(Time::frameCount(), 120);
    EXPECT_NEAR(Time::time(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5f);
}

TEST_F(TimeTest, EveryFrameTakesTheStepsDueByThen) {
    // Steps per frame over one sixth of a second at 60 frames: 0, 1, 1, 1, 1, 1, then again.
    std::vector<int> perFrame;
    // The first frame ends at 0.0167 s, before the step due at 0.02; the sixth ends at 0.1 s with
    // five steps done, and the pattern repeats.
    for (int frame = 0; frame < 12; ++frame) {
        const int before = watch.fixedSteps;
        driver.Run(1);
        perFrame.push_back(watch.fixedSteps - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}));
}

struct ScaleCase {
    float timeScale;
    int fixedStepsIn120Frames;
};

class TimeScaleTest : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, ScalesGameTimeAndFixedStepsButNotUnscaledTime) {
    const ScaleCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    driver.Run(120);
    EXPECT_EQ(watch.fixedSteps, c.fixedStepsIn120Frames);
    EXPECT_NEAR(Time::deltaTime(), c.timeScale / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    // 120 frames are 2 s unscaled, so a scale of 0.5 gives 1 s of game time and 50 steps.
    EXPECT_NEAR(Time::time(), 2.0f * c.timeScale, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 100}, ScaleCase{0.5f, 50}, ScaleCase{2.0f, 200},
                                           ScaleCase{0.0f, 0}));

struct CatchUpCase {
    double frame;
    int fixedSteps;
    float deltaTime;
};

class CatchUpTest : public TimeTest, public ::testing::WithParamInterface<CatchUpCase> {};

// A long frame (a hitch, a breakpoint) catches up at most a third of a second.
TEST_P(CatchUpTest, LongFramesAreCapped) {
    const CatchUpCase c = GetParam();
    // A frame of 1 s is cut to 0.3333 s, and 0.3333 / 0.02 = 16.7 leaves 16 whole steps.
    driver.Run(1, c.frame);
    EXPECT_EQ(watch.fixedSteps, c.fixedSteps);
    EXPECT_NEAR(Time::deltaTime(), c.deltaTime, 1e-6f);
    EXPECT_NEAR(watch.updateDelta, c.deltaTime, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Frames, CatchUpTest,
                         ::testing::Values(CatchUpCase{0.1, 5, 0.1f}, CatchUpCase{0.3, 15, 0.3f},
                                           CatchUpCase{1.0, 16, 1.0f / 3.0f}, CatchUpCase{10.0, 16, 1.0f / 3.0f}));

TEST_F(TimeTest, ANewSceneStartsTheClockAgain) {
    driver.Run(10);
    // The first scene is still alive here, yet the getters now report the new one.
    SceneDriver fresh;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
