/*
 * Checks when coroutine routines run, resume and end, by having them write notes stamped with the
 * frame number into a log. A behaviour starts a routine, which runs at once to its first wait; the
 * scene driver then steps frames of a sixtieth of a second, and waiting routines resume between
 * Update and LateUpdate. The fixture has already run three frames, so a routine started directly
 * in a test begins at frame 3. FrameGuard notes show when a routine's frame is destroyed, which is
 * how the tests tell a stopped routine from one that is merely waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

// Notes in the log when the routine frame that holds it goes away, finished or not.
struct FrameGuard {
    HookLog* log;
    std::string name;
    ~FrameGuard() { log->push_back(name + " gone"); }
};

std::string AtFrame(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

Routine Waits(HookLog* log, float seconds) {
    FrameGuard guard{log, "waits"};
    log->push_back(AtFrame("begin"));
    co_await Wait{seconds};
    log->push_back(AtFrame("end"));
}

Routine WaitsRealtime(HookLog* log, float seconds) {
    log->push_back(AtFrame("begin"));
    co_await WaitRealtime{seconds};
    log->push_back(AtFrame("end"));
}

Routine EveryFrame(HookLog* log, int frames) {
    for (int i = 0; i < frames; ++i) {
        log->push_back(AtFrame("tick"));
        co_await NextFrame();
    }
}

Routine Until(HookLog* log, const bool* flag) {
    // The flag is read through a pointer at each check, so the test can change it while the
    // routine waits.
    co_await WaitUntil{[flag] { return *flag; }};
    log->push_back(AtFrame("until"));
}

Routine Child(HookLog* log, float seconds) {
    FrameGuard guard{log, "child"};
    log->push_back(AtFrame("child begin"));
    // With zero seconds the wait is skipped altogether, not just short, which gives a routine that
    // ends without suspending.
    if (seconds > 0.0f) co_await Wait{seconds};
    log->push_back(AtFrame("child end"));
}

// Awaits a child and then one more frame, so the log separates resuming after the child from
// ending.
Routine Parent(HookLog* log, float childSeconds) {
    FrameGuard guard{log, "parent"};
    log->push_back(AtFrame("parent begin"));
    co_await Child(log, childSeconds);
    log->push_back(AtFrame("parent resumed"));
    co_await NextFrame();
    log->push_back(AtFrame("parent end"));
}

Routine Grandparent(HookLog* log) {
    co_await Parent(log, 1.0f);
    log->push_back(AtFrame("grandparent end"));
}

// Takes a pointer to the handle because the handle does not exist yet when the arguments are
// passed. The first wait gives StartRoutine time to return and the test to store it.
Routine StopsItself(HookLog* log, Behaviour* owner, RoutineHandle* self) {
    FrameGuard guard{log, "self"};
    co_await NextFrame();
    owner->StopRoutine(*self);
    co_await NextFrame();
    log->push_back("ran after stopping");
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        // The members are built before this body runs, so the owner lives through these frames and
        // its first hooks are logged here, then cleared.
        driver.Run(3);  // a scene that has been running a while
        hooks.clear();
    }

    // Both logs are declared before the driver and so are destroyed after it. Tearing down the
    // scene still runs hooks and frame guards that write into them.
    HookLog hooks;  // the owner's own hooks
    HookLog log;    // what the routines do
    SceneDriver driver;
    // The owner sits below another object so that a test can deactivate it through its parent.
    GameObject& parent = driver.scene.CreateObject("parent");
    Probe& owner = driver.scene.CreateObject("owner", &parent.transform()).AddComponent<Probe>(hooks, "owner");
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
    RoutineHandle handle = owner.StartRoutine(Waits(&log, 1.0f));
    EXPECT_EQ(log, (HookLog{"begin@3"}));
    EXPECT_TRUE(handle.running());
}

TEST_F(RoutineTest, ARoutineWithoutWaitsFinishesInsideStart) {
    RoutineHandle handle = owner.StartRoutine(Child(&log, 0.0f));
    EXPECT_EQ(log, (HookLog{"child begin@3", "child end@3", "child gone"}));
    EXPECT_FALSE(handle.running());
}

// One wait: its length in scaled seconds, the time scale, and how many frames after the start it
// should end.
struct WaitCase {
    float seconds;
    float timeScale;
    int framesLater;
};

class ScaledWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Resumes on the first frame at which that much scaled time has passed since the wait began.
TEST_P(ScaledWaitTest, ResumesOnTheRightFrame) {
    const WaitCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    owner.StartRoutine(Waits(&log, c.seconds));
    const int end = 3 + c.framesLater;
    // Stops one frame short of the expected end to show that the wait does not finish early; the
    // next single frame must finish it.
    driver.Run(end - 3 - 1);
    EXPECT_EQ(log, (HookLog{"begin@3"}));
    driver.Run(1);
    EXPECT_EQ(log, (HookLog{"begin@3", "end@" + std::to_string(end), "waits gone"}));
}

// At scale 1 the frames are seconds * 60, so 0.1 s takes 6. At scale 0.5 a frame adds half as
// much, so 1 s takes 120. Waits of 0.01 s and 0 s still take one frame.
INSTANTIATE_TEST_SUITE_P(Waits, ScaledWaitTest,
                         ::testing::Values(WaitCase{2.0f, 1.0f, 120}, WaitCase{0.5f, 1.0f, 30}, WaitCase{0.1f, 1.0f, 6},
                                           WaitCase{1.0f, 0.5f, 120}, WaitCase{0.01f, 1.0f, 1},
                                           WaitCase{0.0f, 1.0f, 1}));

TEST_F(RoutineTest, AWaitStartedInUpdateCountsFromThatFrame) {
    owner.onUpdate = [&](Probe& self) {
        if (Time::frameCount() == 10) self.StartRoutine(Waits(&log, 2.0f));
    };
    // Goes from frame 3 to frame 129, one short of the end: 2 s begun in frame 10 is due at 10 +
    // 120 = 130.
    driver.Run(10 - 3 + 119);
    EXPECT_EQ(log.back(), "begin@10");
    driver.Run(1);
    // The entry before the last, since the guard's "waits gone" follows the end note.
    EXPECT_EQ(log[log.size() - 2], "end@130");
}

TEST_F(RoutineTest, WaitRealtimeIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    owner.StartRoutine(WaitsRealtime(&log, 1.0f));
    owner.StartRoutine(Waits(&log, 1.0f));
    driver.Run(60);
    EXPECT_EQ(log, (HookLog{"begin@3", "begin@3", "end@63"})) << "the scaled wait is still waiting at time scale 0";
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    owner.StartRoutine(EveryFrame(&log, 4));
    driver.Run(5);
    // The first tick comes from the start itself. The fourth wait is over in frame 7, where the
    // loop ends without a note.
    EXPECT_EQ(log, (HookLog{"tick@3", "tick@4", "tick@5", "tick@6"}));
}

TEST_F(RoutineTest, RoutinesStepAfterUpdateAndBeforeLateUpdate) {
    bool started = false;
    owner.onUpdate = [&](Probe& self) {
        // The exchange returns the old value, so the routine is started in the first Update only.
        // It writes to hooks rather than log to put its ticks in order with the owner's hooks.
        if (!std::exchange(started, true)) self.StartRoutine(EveryFrame(&hooks, 3));
    };
    driver.Run(2);
    EXPECT_EQ(hooks, (HookLog{"owner.FixedUpdate", "owner.Update", "tick@4", "owner.LateUpdate", "owner.FixedUpdate",
                              "owner.Update", "tick@5", "owner.LateUpdate"}))
        << "a routine started in Update is not stepped again in the same frame";
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
    bool ready = false;
    owner.StartRoutine(Until(&log, &ready));
    driver.Run(5);
    EXPECT_TRUE(log.empty());
    ready = true;
    driver.Run(3);
    // Frames 4 to 8 pass with the flag down, so frame 9 is the first to find it raised.
    EXPECT_EQ(log, (HookLog{"until@9"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAtOnceAndItsCallerResumesInTheSameStepWhenItEnds) {
    owner.StartRoutine(Parent(&log, 1.0f));
    EXPECT_EQ(log, (HookLog{"parent begin@3", "child begin@3"}));
    driver.Run(60);
    // The child's guard goes before the parent resumes: the child's frame is already destroyed by
    // then, and both notes fall in frame 63.
    EXPECT_EQ(log, (HookLog{"parent begin@3", "child begin@3", "child end@63", "child gone", "parent resumed@63"}));
    driver.Run(1);
    EXPECT_EQ(log.back(), "parent gone");
    EXPECT_EQ(log[log.size() - 2], "parent end@64");
}

TEST_F(RoutineTest, AnAwaitedRoutineThatNeverWaitsLetsItsCallerGoOnAtOnce) {
    owner.StartRoutine(Parent(&log, 0.0f));
    EXPECT_EQ(log, (HookLog{"parent begin@3", "child begin@3", "child end@3", "child gone", "parent resumed@3"}));
}

TEST_F(RoutineTest, AwaitingNestsDeeply) {
    owner.StartRoutine(Grandparent(&log));
    driver.Run(61);
    // The end of the parent in frame 64 carries straight through to the grandparent, with no frame
    // lost per level of nesting.
    EXPECT_EQ(log, (HookLog{"parent begin@3", "child begin@3", "child end@63", "child gone", "parent resumed@63",
                            "parent end@64", "parent gone", "grandparent end@64"}));
}

TEST_F(RoutineTest, StopByHandleEndsItForGood) {
    RoutineHandle handle = owner.StartRoutine(Waits(&log, 0.5f));
    RoutineHandle other = owner.StartRoutine(EveryFrame(&log, 100));
    owner.StopRoutine(handle);
    EXPECT_EQ(log, (HookLog{"begin@3", "tick@3", "waits gone"}));
    EXPECT_FALSE(handle.running());
    owner.StopRoutine(handle);  // stopping twice, or an empty handle, does nothing
    RoutineHandle empty;
    owner.StopRoutine(empty);
    driver.Run(60);
    // Three entries from before the run plus 60 ticks.
    EXPECT_EQ(log.size(), 63u) << "only the other routine goes on";
    EXPECT_TRUE(other.running());
}

TEST_F(RoutineTest, ARoutineCanStopItselfThroughItsHandle) {
    RoutineHandle handle;
    handle = owner.StartRoutine(StopsItself(&log, &owner, &handle));
    driver.Run(1);
    // The body gets no further than its second wait, and the guard shows the frame destroyed
    // within the same step.
    EXPECT_EQ(log, (HookLog{"self gone"}));
    EXPECT_FALSE(handle.running());
    driver.Run(5);
    EXPECT_EQ(log, (HookLog{"self gone"}));
}

TEST_F(RoutineTest, StoppingWhileAwaitingAChildDestroysBoth) {
    RoutineHandle handle = owner.StartRoutine(Parent(&log, 5.0f));
    driver.Run(2);
    owner.StopRoutine(handle);
    // The awaited child is destroyed before the routine that waits for it.
    EXPECT_EQ(log, (HookLog{"parent begin@3", "child begin@3", "child gone", "parent gone"}));
    // 400 frames outlast the child's 300, so a wait left behind would show up in the log.
    driver.Run(400);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RoutineTest, SceneTeardownDestroysRoutinesStillWaiting) {
    HookLog teardown;
    {
        SceneDriver local;
        auto& host = local.scene.CreateObject("host").AddComponent<Probe>(teardown, "host");
        host.StartRoutine(Parent(&teardown, 5.0f));
        local.Run(1);
        // Drops the notes of the start and the first frame, leaving only what the end of the scope
        // produces.
        teardown.clear();
    }
    // The owner's hooks run first, while its routines still exist; the routines are destroyed
    // after them, the child before its parent.
    EXPECT_EQ(teardown, (HookLog{"host.OnDisable", "host.OnDestroy", "child gone", "parent gone"}));
}

// Each way an owner can go away ends its routines, including one waiting on a child.
class OwnerGoneTest : public RoutineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OwnerGoneTest, EndsItsRoutines) {
    const std::string how = GetParam();
    RoutineHandle handle = owner.StartRoutine(Parent(&log, 5.0f));
    // Ticks for longer than the frames run below, so the log would keep growing if this routine
    // survived.
    owner.StartRoutine(EveryFrame(&log, 1000));
    driver.Run(2);
    if (how == "object destroyed") driver.scene.Destroy(owner.gameObject());
    if (how == "component destroyed") driver.scene.Destroy(owner);
    if (how == "deactivated") owner.gameObject().SetActive(false);
    if (how == "parent deactivated") parent.SetActive(false);
    // One more frame, so that a destruction put off to the frame's end has taken place before the
    // checks.
    driver.Run(1);
    EXPECT_FALSE(handle.running());
    const std::size_t size = log.size();
    EXPECT_NE(std::find(log.begin(), log.end(), "child gone"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "parent gone"), log.end());

    // The destroyed cases must stay out of here, because owner then refers to a component that is
    // gone.
    if (how.ends_with("deactivated")) {
        // Activates both objects, so the owner is active again whichever of the two was switched
        // off.
        owner.gameObject().SetActive(true);
        parent.SetActive(true);
    }
    driver.Run(400);
    EXPECT_EQ(log.size(), size) << "reactivating does not bring routines back";
}

INSTANTIATE_TEST_SUITE_P(Ways, OwnerGoneTest,
                         ::testing::Values("object destroyed", "component destroyed", "deactivated",
                                           "parent deactivated"));

}  // namespace
}  // namespace engine::testing
