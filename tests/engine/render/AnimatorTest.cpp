/*
 * Runs an Animator inside a small scene, frame by frame, and reads back its state and the
 * transforms it writes. States hold clips, and transitions move between them on triggers, bools or
 * the end of a clip; the first state added is the one that plays at the start. SceneDriver
 * advances 1/60 s a frame, so the frame counts below are times in disguise. A frame that enters a
 * state also counts towards its time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine {
namespace {

using testing::SceneDriver;
using When = AnimatorTransition::When;

// Builds a scale track for the object that carries the animator, which is why the tests read the
// scale from the chest itself.
AnimationTrack ScaleTrack(std::vector<AnimationKey> keys) { return {"", AnimatedProperty::Scale, std::move(keys)}; }

// A chest: closed, open while the bool says so, and a bump on each added item.
class AnimatorTest : public ::testing::Test {
protected:
    // The order of these members matters: they are initialised from top to bottom, and each one is
    // made from the one before.
    SceneDriver driver;
    GameObject& chest = driver.scene.CreateObject("Chest");
    Animator& animator = chest.AddComponent<Animator>();

    // Transitions are tried in the order they are added. AddItem comes first, so it beats the
    // IsOpen transitions when both are due. After the bump the chest always goes to Open, and the
    // BoolFalse transition closes it from there if the bool is not set.
    void SetUp() override {
        AnimationClip bump{{ScaleTrack({{0.0f, Vector3{1.0f}}, {0.15f, Vector3{1.3f}}, {0.3f, Vector3{1.0f}}})}};
        bump.smooth = false;
        animator.AddState("Closed", {});
        animator.AddState("Open", {});
        animator.AddState("AddItem", bump);
        animator.AddTransition({"", "AddItem", When::Trigger, "AddItem"});
        animator.AddTransition({"AddItem", "Open", When::ClipEnd, ""});
        animator.AddTransition({"Closed", "Open", When::BoolTrue, "IsOpen"});
        animator.AddTransition({"Open", "Closed", When::BoolFalse, "IsOpen"});
    }
};

TEST_F(AnimatorTest, TriggerPlaysItsClipToTheLastKeyThenLeavesAtTheEnd) {
    EXPECT_EQ(animator.currentState(), "Closed");
    animator.SetBool("IsOpen", true);
    animator.SetTrigger("AddItem");  // the first due transition wins
    driver.Run(1);
    EXPECT_EQ(animator.currentState(), "AddItem");
    EXPECT_FALSE(animator.IsTriggerSet("AddItem"));  // used up
    // With the frame that entered the state this makes 9 frames, 9 / 60 = 0.15 s, exactly on the
    // middle key.
    driver.Run(8);                                    // 0.15 s into the clip
    EXPECT_NEAR(chest.transform().localScale().x, 1.3f, 1e-3f);
    // Now 21 frames, 0.35 s, past the clip's 0.3 s. The end pose must be written before the state
    // is left, or the chest would keep a scale slightly above 1.
    driver.Run(12);                                   // past its end: the last key was written
    EXPECT_FLOAT_EQ(chest.transform().localScale().x, 1.0f);
    EXPECT_EQ(animator.currentState(), "Open");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesItAndCanBeReset) {
    animator.Play("Open");
    // No transition waits for this trigger, so nothing uses it up and it stays set from frame to
    // frame.
    animator.SetTrigger("Unused");
    driver.Run(3);
    EXPECT_TRUE(animator.IsTriggerSet("Unused"));
    animator.ResetTrigger("Unused");
    EXPECT_FALSE(animator.IsTriggerSet("Unused"));
    // A trigger from any state restarts the state that is playing.
    animator.SetTrigger("AddItem");
    driver.Run(5);
    animator.SetTrigger("AddItem");
    driver.Run(1);
    // Five frames had passed before the second trigger. A restart gives one frame, 1/60 s;
    // carrying on would give six, 0.1 s.
    EXPECT_NEAR(animator.stateTime(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(AnimatorTest, BoolsSwitchStatesWithoutRestartingThem) {
    EXPECT_FALSE(animator.GetBool("IsOpen"));  // unset bools read false
    animator.SetBool("IsOpen", true);
    EXPECT_TRUE(animator.GetBool("IsOpen"));
    driver.Run(10);
    EXPECT_EQ(animator.currentState(), "Open");
    // The bool stays true for all ten frames, but its transition leaves Closed only, so Open is
    // entered once and its time keeps running. Entering it anew each frame would leave 1/60 s.
    EXPECT_NEAR(animator.stateTime(), 10.0f / 60.0f, 1e-4f);
    animator.SetBool("IsOpen", false);
    driver.Run(1);
    EXPECT_EQ(animator.currentState(), "Closed");
}

TEST(AnimatorTracksTest, PathsReachChildrenAndFlagsStepWhileLoopsWrap) {
    SceneDriver driver;
    GameObject& door = driver.scene.CreateObject("Door");
    // Paths are relative to the animator's object: "Hinge/Panel" goes from the door through its
    // child to its grandchild.
    GameObject& hinge = driver.scene.CreateObject("Hinge", &door.transform());
    GameObject& panel = driver.scene.CreateObject("Panel", &hinge.transform());
    auto& animator = door.AddComponent<Animator>();
    AnimationClip swing{{{"Hinge/Panel", AnimatedProperty::Rotation, {{0.0f, Vector3{0.0f}}, {1.0f, Vector3{0, 90, 0}}}},
                         {"Hinge", AnimatedProperty::Active, {{0.0f, Vector3{1.0f}}, {0.5f, Vector3{0.0f}}}}}};
    swing.loop = true;
    // Without smoothing the rotation is linear, so a quarter of the clip gives a quarter of the
    // angle: 90 * 0.25 = 22.5 degrees.
    swing.smooth = false;
    animator.AddState("Swing", swing);

    driver.Run(15);  // 0.25 s
    EXPECT_NEAR(panel.transform().localEulerAngles().y, 22.5f, 0.1f);
    // A flag holds its key's value until the next key and is not blended, so halfway to the second
    // key the hinge is still active.
    EXPECT_TRUE(hinge.activeSelf());
    driver.Run(15);  // 0.5 s: the flag's second key
    EXPECT_FALSE(hinge.activeSelf());
    // 75 frames in all, 1.25 s. The animator sits on the door, so switching the hinge off does not
    // stop it, and the wrapped clip switches the hinge on again.
    driver.Run(45);  // 1.25 s: wrapped to 0.25 s
    EXPECT_NEAR(panel.transform().localEulerAngles().y, 22.5f, 0.1f);
    EXPECT_TRUE(hinge.activeSelf());
}

// Caches key on a transform's version, so a clip holding its pose must not move it every frame.
TEST(AnimatorTracksTest, AHeldPoseLeavesTheTransformUntouched) {
    SceneDriver driver;
    GameObject& panel = driver.scene.CreateObject("Panel");
    auto& animator = panel.AddComponent<Animator>();
    // One key per track makes a constant pose, covering position, rotation and scale, since
    // writing any of them could change the version.
    animator.AddState("Shown", {{{"", AnimatedProperty::Position, {{0.0f, Vector3{3, 0, 0}}}},
                                 {"", AnimatedProperty::Rotation, {{0.0f, Vector3{10, 20, 30}}}},
                                 {"", AnimatedProperty::Scale, {{0.0f, Vector3{2.0f}}}}}});
    driver.Run(1);
    // Taken after the first frame, because that frame does move the transform into the pose.
    const std::uint64_t held = panel.transform().version();
    driver.Run(10);
    EXPECT_EQ(panel.transform().version(), held);

    // Skipping needless writes must not rest on the clip's value alone: that has not changed here,
    // yet the position has to return to 3.
    panel.transform().SetLocalPosition(Vector3{0.0f});  // moved by something else: the clip puts it back
    driver.Run(1);
    EXPECT_EQ(panel.transform().localPosition(), Vector3(3, 0, 0));
    EXPECT_NEAR(panel.transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(panel.transform().localScale(), Vector3{2.0f});
}

}  // namespace
}  // namespace engine
