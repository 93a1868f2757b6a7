/*
 * Pins down when a scene calls the hooks of its behaviours and in what order, from waking through
 * the frame phases to destruction and teardown. Probes append "label.Hook" to one shared log, a
 * driver steps the scene on a virtual clock, and the tests compare the log with an exact sequence.
 * Waking happens inside the call that causes it, or at the end of a build scope, while Start waits
 * for the next frame and destruction for the end of one. Tests therefore clear the log between
 * steps, so that each comparison covers one step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

// Matches whole entries, so "a.Start" does not count "aa.Start".
long Count(const HookLog& log, const std::string& entry) { return std::count(log.begin(), log.end(), entry); }

// The log without fixed steps, whose number per frame depends on the clock.
HookLog WithoutFixedSteps(const HookLog& log) {
    HookLog kept;
    std::copy_if(log.begin(), log.end(), std::back_inserter(kept),
                 [](const std::string& entry) { return !entry.ends_with(".FixedUpdate"); });
    return kept;
}

class LifecycleTest : public ::testing::Test {
protected:
    // Outside a BuildScope the new probe wakes before this returns, so its Awake and OnEnable are
    // already in the log; tests that look only at later hooks clear it first.
    Probe& MakeProbe(const std::string& label, Transform* parent = nullptr) {
        return driver.scene.CreateObject(label, parent).AddComponent<Probe>(log, label);
    }

    // Must stay declared before the driver. Members are destroyed in reverse order, and tearing
    // down the scene still makes living probes write their end hooks here.
    HookLog log;
    SceneDriver driver;
};

TEST_F(LifecycleTest, SceneStartWakesEverythingAfterTheBuildThenStartsBeforeTheFirstUpdate) {
    {
        Scene::BuildScope build(driver.scene);
        MakeProbe("a");
        MakeProbe("b");
        EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";
    }
    EXPECT_EQ(log, (HookLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    log.clear();
    // A default frame is shorter than a fixed step, so this first one has no FixedUpdate and the
    // log can be compared whole.
    driver.Run(1);
    EXPECT_EQ(log, (HookLog{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    log.clear();
    driver.Run(30);
    EXPECT_EQ(Count(log, "a.Start"), 0);
    EXPECT_EQ(Count(log, "a.Update"), 30);
    EXPECT_EQ(Count(log, "a.Awake"), 0);
}

TEST_F(LifecycleTest, FrameRunsStartThenFixedStepsThenUpdateThenLateUpdate) {
    MakeProbe("a");
    log.clear();
    // The half step left over runs nothing in this frame, hence two FixedUpdate entries and not
    // three.
    driver.Run(1, 0.05);  // two and a half fixed steps
    EXPECT_EQ(log, (HookLog{"a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Hooks go in object order, an object's behaviours in the order added, however late they came;
// a behaviour without a hook of its own drops out without moving the others.
TEST_F(LifecycleTest, HooksRunInObjectOrderWhateverTheOrderBehavioursWereAdded) {
    GameObject& first = driver.scene.CreateObject("first");
    first.AddComponent<Behaviour>();
    MakeProbe("b");
    first.AddComponent<Probe>(log, "a1");
    first.AddComponent<Probe>(log, "a2");
    // Uses up the Starts, so that the frames compared below hold nothing but the repeating hooks.
    driver.Run(1);
    log.clear();
    driver.Run(2);
    EXPECT_EQ(WithoutFixedSteps(log), (HookLog{"a1.Update", "a2.Update", "b.Update", "a1.LateUpdate", "a2.LateUpdate",
                                               "b.LateUpdate", "a1.Update", "a2.Update", "b.Update", "a1.LateUpdate",
                                               "a2.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateDuringUpdateWakesTheTreeBeforeReturningAndStartsNextFrame) {
    // The builder adds the root's probe before it creates the child, so the log would show a root
    // woken too early, ahead of the finished tree.
    const Prefab prefab("Spawned", [this](GameObject& root) {
        root.AddComponent<Probe>(log, "root");
        driver.scene.CreateObject("Child", &root.transform()).AddComponent<Probe>(log, "child");
    });
    Probe& spawner = MakeProbe("spawner");
    log.clear();
    Ref<Probe> spawned;
    spawner.onUpdate = [&](Probe&) {
        // The Ref is empty until the first spawn and so doubles as the guard that keeps later
        // Updates from spawning again.
        if (spawned) return;
        GameObject& root = driver.scene.Instantiate(prefab, Vector3{1, 2, 3}, Quaternion{1, 0, 0, 0});
        // Marks the moment Instantiate hands back control: the Awake and OnEnable entries of both
        // new probes must come before it.
        log.push_back("returned");
        spawned = root.GetComponent<Probe>();
        // Awake has already been logged as "root", but Start is still to come, so the next frame
        // logs it under this new label.
        spawned->label = "set-by-caller";  // a field set before the first frame of the new object
    };
    driver.Run(1);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(spawned->transform().childCount(), 1);
    EXPECT_EQ(WithoutFixedSteps(log), (HookLog{"spawner.Start", "spawner.Update", "root.Awake", "root.OnEnable",
                                               "child.Awake", "child.OnEnable", "returned", "spawner.LateUpdate"}));

    log.clear();
    driver.Run(1);
    // The new objects start ahead of the spawner's Update, because the Starts of a frame come
    // before any of its Updates.
    EXPECT_EQ(WithoutFixedSteps(log),
              (HookLog{"set-by-caller.Start", "child.Start", "spawner.Update", "set-by-caller.Update", "child.Update",
                       "spawner.LateUpdate", "set-by-caller.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeSeesTheWholeTemplateAndItsPlacement) {
    struct Inspector : Behaviour {
        bool sawChild = false;
        Vector3 positionAtAwake{0.0f};
        void Awake() override {
            sawChild = transform().Find("Child") != nullptr;
            positionAtAwake = transform().position();
        }
    };
    const Prefab prefab("Tree", [this](GameObject& root) {
        // Added before the child exists: were Awake to run on adding, Find would return null and
        // the position would not yet be the one given to Instantiate.
        root.AddComponent<Inspector>();
        driver.scene.CreateObject("Child", &root.transform());
    });
    auto& inspector =
        *driver.scene.Instantiate(prefab, Vector3{4, 5, 6}, Quaternion{1, 0, 0, 0}).GetComponent<Inspector>();
    EXPECT_TRUE(inspector.sawChild);
    EXPECT_EQ(inspector.positionAtAwake, (Vector3{4, 5, 6}));
}

// Destroy called from each phase of a frame: the object lives to the end of that frame.
class DestroyPhaseTest : public LifecycleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DestroyPhaseTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    const std::string phase = GetParam();
    Probe& victim = MakeProbe("victim");
    Probe& child = MakeProbe("child", &victim.transform());
    // Refs are taken before the destruction because the plain references dangle after it; a Ref
    // turns false instead, which is what the checks below read.
    Ref<Probe> victimRef = victim, childRef = child;
    Ref<GameObject> objectRef = victim.gameObject();
    Ref<Transform> transformRef = victim.transform();
    bool destroyCalled = false;
    auto destroy = [&](Probe& self) {
        // The hook can run again before the object is gone, for instance with several fixed steps
        // in a frame, and only the first call should act.
        if (destroyCalled) return;
        destroyCalled = true;
        driver.scene.Destroy(self.gameObject());
        EXPECT_TRUE(self.gameObject().destroyPending());
        EXPECT_EQ(self.gameObject().name(), "victim") << "still usable after Destroy";
    };
    if (phase == "Start") victim.onStart = destroy;
    if (phase == "FixedUpdate") victim.onFixedUpdate = destroy;
    if (phase == "Update") victim.onUpdate = destroy;
    if (phase == "LateUpdate") victim.onLateUpdate = destroy;
    log.clear();

    // Most phases are reached in the first frame and end the loop there. FixedUpdate needs the
    // second, when the clock has gathered a whole step.
    for (int frame = 0; frame < 2 && !destroyCalled; ++frame) driver.Run(1);  // frame 2 has the first fixed step
    ASSERT_TRUE(destroyCalled);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(driver.scene.Find("victim"), nullptr);
    EXPECT_EQ(driver.scene.Find("child"), nullptr);
    EXPECT_EQ(log.back(), "child.OnDestroy");
    // Equal counts show that a victim destroyed as early as Start still gets both its Update and
    // its LateUpdate in that frame.
    EXPECT_EQ(Count(log, "victim.LateUpdate"), Count(log, "victim.Update")) << "the frame runs to its end";
    // The whole subtree is disabled before any of it gets OnDestroy, parent ahead of child in both
    // rounds.
    EXPECT_EQ(HookLog(log.end() - 4, log.end()),
              (HookLog{"victim.OnDisable", "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, DestroyPhaseTest, ::testing::Values("Start", "FixedUpdate", "Update", "LateUpdate"));

TEST_F(LifecycleTest, EndHooksRunOnceWhenDestroyedTwiceOrAfterDeactivation) {
    Probe& twice = MakeProbe("twice");
    Probe& hidden = MakeProbe("hidden");
    driver.Run(1);
    log.clear();
    driver.scene.Destroy(twice.gameObject());
    driver.scene.Destroy(twice.gameObject());
    hidden.gameObject().SetActive(false);
    driver.scene.Destroy(hidden.gameObject());
    driver.Run(1);
    // Deactivation logs hidden.OnDisable at once, before the frame, so at the frame's end that
    // object gets OnDestroy alone. The second Destroy of the other object adds nothing.
    EXPECT_EQ(WithoutFixedSteps(log), (HookLog{"hidden.OnDisable", "twice.Update", "twice.LateUpdate",
                                               "twice.OnDisable", "twice.OnDestroy", "hidden.OnDestroy"}));
}

struct DelayCase {
    float delay;
    float timeScale;
    int framesAlive;  // frames after the call at which the object still exists
};

class DelayedDestroyTest : public LifecycleTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroyTest, GoesAtTheEndOfTheFirstFrameThatMuchScaledTimeLater) {
    const DelayCase c = GetParam();
    Probe& probe = MakeProbe("a");
    Ref<Probe> ref = probe;
    // Moves the clock off zero first, so a delay counted from the scene's start and not from the
    // call would show.
    driver.Run(3);
    Time::SetTimeScale(c.timeScale);
    driver.scene.Destroy(probe.gameObject(), c.delay);
    // Only a Destroy without delay marks the object at once; a delayed one leaves it unmarked
    // while the time runs.
    EXPECT_EQ(probe.gameObject().destroyPending(), c.delay == 0.0f);
    // Stops one frame short of the end. For 0.5 s at scale 1 the object outlives 29 frames and
    // goes in the 30th; at scale 0.5 scaled time runs half as fast, so it takes 60. With no delay
    // this runs zero frames.
    driver.Run(c.framesAlive - 1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(Count(log, "a.OnDestroy"), 0);
    driver.Run(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count(log, "a.OnDestroy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedDestroyTest,
                         ::testing::Values(DelayCase{0.0f, 1.0f, 1}, DelayCase{0.5f, 1.0f, 30},
                                           DelayCase{0.5f, 0.5f, 60}, DelayCase{2.0f, 1.0f, 120}));

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Probe& probe = MakeProbe("a");
    Ref<Probe> ref = probe;
    GameObject& object = probe.gameObject();
    driver.Run(1);
    driver.scene.Destroy(probe);
    // Like an object, a component stays usable until the end of the frame.
    EXPECT_TRUE(ref);
    driver.Run(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(driver.scene.Find("a"), &object);
    EXPECT_EQ(HookLog(log.end() - 2, log.end()), (HookLog{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, SetActiveDisablesAndEnablesTheSubtreeWithoutWakingTwice) {
    Probe& parent = MakeProbe("parent");
    MakeProbe("child", &parent.transform());
    Probe& asleep = MakeProbe("asleep", &parent.transform());
    // Switched off by its own flag, so it must stay silent when the parent goes off and on: it has
    // no OnDisable or OnEnable in the logs below.
    asleep.gameObject().SetActive(false);
    driver.Run(1);
    log.clear();

    parent.gameObject().SetActive(false);
    EXPECT_EQ(log, (HookLog{"parent.OnDisable", "child.OnDisable"}));
    log.clear();
    // Five frames are long enough to contain fixed steps, so the empty log rules out FixedUpdate
    // as well.
    driver.Run(5);
    EXPECT_TRUE(log.empty()) << "inactive objects get no frame hooks";

    parent.gameObject().SetActive(true);
    EXPECT_EQ(log, (HookLog{"parent.OnEnable", "child.OnEnable"}));
    log.clear();
    driver.Run(1);
    EXPECT_EQ(WithoutFixedSteps(log),
              (HookLog{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate"}));
}

// activeInHierarchy is kept, not walked: every way the answer can change must reach the subtree.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeAboveIt) {
    GameObject& root = driver.scene.CreateObject("root");
    GameObject& parent = driver.scene.CreateObject("parent", &root.transform());
    GameObject& child = driver.scene.CreateObject("child", &parent.transform());
    GameObject& elsewhere = driver.scene.CreateObject("elsewhere");
    auto active = [&] {
        return std::vector<bool>{root.activeInHierarchy(), parent.activeInHierarchy(), child.activeInHierarchy()};
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
    root.SetActive(false);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    child.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false})) << "its own flag still holds it";
    // Clears the child's own flag from the picture, so that the results after the moves depend on
    // its ancestors alone.
    child.SetActive(true);
    elsewhere.SetActive(false);
    parent.transform().SetParent(&elsewhere.transform());
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false})) << "moved under an inactive object";
    // A null parent puts the object at the top level, where no inactive ancestor holds it back.
    parent.transform().SetParent(nullptr);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
}

TEST_F(LifecycleTest, ABehaviourCreatedInactiveWakesWhenFirstActivated) {
    Probe* probe = nullptr;
    {
        Scene::BuildScope build(driver.scene);
        probe = &MakeProbe("late");
        // Switched off inside the build scope, before the waking at its end; outside one the probe
        // would already have logged Awake.
        probe->gameObject().SetActive(false);
    }
    driver.Run(3);
    EXPECT_TRUE(log.empty());

    probe->gameObject().SetActive(true);
    EXPECT_EQ(log, (HookLog{"late.Awake", "late.OnEnable"}));
    log.clear();
    driver.Run(1);
    EXPECT_EQ(WithoutFixedSteps(log), (HookLog{"late.Start", "late.Update", "late.LateUpdate"}));

    log.clear();
    // Off and on again with no frame between still logs both hooks, as each call acts immediately.
    probe->gameObject().SetActive(false);
    probe->gameObject().SetActive(true);
    driver.Run(1);
    EXPECT_EQ(WithoutFixedSteps(log), (HookLog{"late.OnDisable", "late.OnEnable", "late.Update", "late.LateUpdate"}))
        << "woken and started once only";
}

TEST_F(LifecycleTest, ADisabledBehaviourWakesButStartsOnlyOnceEnabled) {
    Probe* probe = nullptr;
    {
        Scene::BuildScope build(driver.scene);
        driver.scene.CreateObject("earlier");  // the walk for Starts must find the enabled one wherever it is
        probe = &MakeProbe("off");
        probe->SetEnabled(false);
    }
    // Awake depends on the object being active, while OnEnable and Start also need the behaviour
    // itself to be enabled.
    EXPECT_EQ(log, (HookLog{"off.Awake"}));
    driver.Run(3);
    EXPECT_EQ(log, (HookLog{"off.Awake"}));

    probe->SetEnabled(true);
    driver.Run(1);
    probe->SetEnabled(false);
    EXPECT_EQ(WithoutFixedSteps(log),
              (HookLog{"off.Awake", "off.OnEnable", "off.Start", "off.Update", "off.LateUpdate", "off.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectThatNeverWokeCallsNoEndHooks) {
    Probe* probe = nullptr;
    {
        Scene::BuildScope build(driver.scene);
        probe = &MakeProbe("never");
        probe->gameObject().SetActive(false);
    }
    // The probe had no Awake, so it gets no OnDestroy either: end hooks pair with the ones that
    // ran at the beginning.
    driver.scene.Destroy(probe->gameObject());
    driver.Run(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
    GameObject& parent = driver.scene.CreateObject("Parent");
    GameObject& child = driver.scene.CreateObject("Child", &parent.transform());
    child.SetTag("Ground");
    EXPECT_EQ(driver.scene.Find("Child"), &child);
    EXPECT_EQ(driver.scene.FindWithTag("Ground"), &child);
    // The child's own flag stays on; the searches go by its state in the hierarchy.
    parent.SetActive(false);
    EXPECT_EQ(driver.scene.Find("Child"), nullptr) << "hidden by its inactive parent";
    EXPECT_EQ(driver.scene.Find("Parent"), nullptr);
    EXPECT_EQ(driver.scene.FindWithTag("Ground"), nullptr);
    EXPECT_EQ(driver.scene.Find("Nobody"), nullptr);
}

TEST_F(LifecycleTest, SceneTeardownEndsEveryAwakeBehaviourOnce) {
    // Declared outside the block because the scene writes to it while being destroyed at the
    // closing brace.
    HookLog teardown;
    {
        SceneDriver local;
        GameObject& root = local.scene.CreateObject("root");
        root.AddComponent<Probe>(teardown, "root");
        local.scene.CreateObject("child", &root.transform()).AddComponent<Probe>(teardown, "child");
        local.Run(1);
        // Drops the waking and frame hooks, leaving just what the destruction of the scene logs.
        teardown.clear();
    }
    EXPECT_EQ(teardown, (HookLog{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
}

}  // namespace
}  // namespace engine::testing
