/*
 * Drives single tweens on the virtual clock and checks what they write, when they start and end,
 * and how they can be stopped. A test creates tweens on the fixture's transforms or on local
 * variables, runs a number of frames and compares the result with the eased value for that time.
 * Handles tell whether a tween is still active, and the manager's count shows that finished and
 * killed tweens are removed. Several tests change the time scale to separate game time from
 * unscaled time.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

// Runs test code in Update and LateUpdate.
struct Hooks : Behaviour {
    // Set both before the next frame runs: calling an empty std::function throws.
    std::function<void()> update, lateUpdate;
    void Update() override { update(); }
    void LateUpdate() override { lateUpdate(); }
};

TEST_F(TweenTest, StartsCountingOnTheFrameAfterItIsMade) {
    TweenHandle move;
    std::vector<float> xAtLateUpdate;
    auto& hooks = driver.scene.CreateObject("hooks").AddComponent<Hooks>();
    hooks.update = [&] {
        // The tween is made inside a frame, not between frames as in the other tests, because the
        // first step depends on it. move lives outside the lambda so that the test can query it
        // later.
        if (Time::frameCount() == 1) move = Tweens::MoveLocal(a, {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    };
    hooks.lateUpdate = [&] { xAtLateUpdate.push_back(a.localPosition().x); };

    Run(2);
    EXPECT_FLOAT_EQ(xAtLateUpdate[0], 0.0f);        // the frame it was made in
    EXPECT_NEAR(xAtLateUpdate[1], 6.0f / 60, 1e-4f);  // one frame's worth, the next frame
    // This makes 60 frames run, but only 59 of them count, as the tween was made in the first. The
    // next one completes the full second.
    Run(58);
    EXPECT_TRUE(move.IsActive());
    Run(1);  // 60 frames after the one it was made in
    EXPECT_FALSE(move.IsActive());
    EXPECT_FLOAT_EQ(a.localPosition().x, 6.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndOnCompleteFiresOnce) {
    int completions = 0;
    int updates = 0;
    Tweens::Scale(a, 3.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Run(30);
    // OutQuad at half time is 0.75, so the scale is 1 + 2 * 0.75 = 2.5.
    ExpectNear(a.localScale(), Vector3{1.0f + 2.0f * 0.75f});
    Run(40);
    ExpectNear(a.localScale(), Vector3{3.0f}, 1e-6f);
    // 70 frames have run, but the tween lasts 60 of them, so updates must stop when it completes.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tweens::MoveLocal(a, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(15);
    a.SetLocalPosition({4, 0, 0});  // moved by someone else while the tween waits
    // The delay ends after 30 frames, leaving 30 of the tween's 60. The start is then 4, giving 4
    // + 6 * 0.5 = 7; a start read at creation would give 5.
    Run(15 + 30);
    EXPECT_NEAR(a.localPosition().x, 4.0f + 6.0f * 0.5f, 1e-3f);
}

TEST_F(TweenTest, EaseCurveSpansTheWholeTween) {
    // The curve covers times 0 to 2 while the tween lasts 1 s. Progress is stretched over the
    // curve's length: a quarter of the tween reads the curve at 0.5, where it is 0.15625.
    Tweens::MoveLocal(a, {1, 0, 0}, 1.0f).SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f));
    Run(15);
    EXPECT_NEAR(a.localPosition().x, 0.15625f, 1e-3f);
    Run(15);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    a.SetLocalPosition({1, 2, 3});
    Tweens::MoveLocal(a, {1, 0, 0}, 0.5f).SetRelative();
    Tweens::Scale(b, Vector3{0.2f}, 0.5f).SetRelative();
    Run(30);
    ExpectNear(a.localPosition(), {2, 2, 3});
    ExpectNear(b.localScale(), Vector3{1.2f});
}

TEST_F(TweenTest, RelativeRotationBeyond360TurnsAllTheWayRound) {
    // The start and end orientations are the same, so the turn only shows along the way: a quarter
    // of the time is -90 degrees about z, which takes right from +x to -y.
    Tweens::RotateLocal(a, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Run(15);
    ExpectNear(a.right(), {0, -1, 0});
    Run(15);
    ExpectNear(a.right(), {-1, 0, 0});
    Run(30);
    ExpectNear(a.right(), {1, 0, 0});
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
    Tweens::Rotate(a, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);  // the short way is -90 about y
    Run(30);
    // Halfway along the short way is -45 degrees about y, which swings forward from +z towards -x.
    // The long way would be at 135 degrees here.
    ExpectNear(a.forward(), Vector3{-std::sqrt(0.5f), 0, std::sqrt(0.5f)});
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float x;
        bool active;
    };
    // One loop is 30 frames, so frame 36 is 6 frames, or 0.2, into the second loop: Restart shows
    // 0.2 and Yoyo 0.8. Minus one loops without end.
    const Case cases[] = {
        {LoopType::Restart, 3, 36, 0.2f, true},
        {LoopType::Restart, 3, 90, 1.0f, false},
        {LoopType::Yoyo, 3, 36, 0.8f, true},
        {LoopType::Yoyo, 3, 90, 1.0f, false},
        {LoopType::Yoyo, 2, 60, 0.0f, false},  // back where it began
        {LoopType::Yoyo, -1, 600 + 36, 0.8f, true},  // loop 21 plays backwards
    };
    for (const Case& loop : cases) {
        // Some cases end with their tween still running; left alive, it would go on writing the
        // same position during the next case.
        Tweens::KillAll();
        a.SetLocalPosition({0, 0, 0});
        TweenHandle tween = Tweens::MoveLocal(a, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(loop.loops, loop.type);
        Run(loop.frames);
        EXPECT_NEAR(a.localPosition().x, loop.x, 1e-3f) << loop.loops << " loops, " << loop.frames << " frames";
        EXPECT_EQ(tween.IsActive(), loop.active) << loop.loops << " loops, " << loop.frames << " frames";
    }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    Time::SetTimeScale(0.0f);
    Tweens::MoveLocal(a, {1, 0, 0}, 0.5f);
    Tweens::MoveLocal(b, {1, 0, 0}, 0.5f).SetUpdate(true);
    Run(30);
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f);
    Time::SetTimeScale(2.0f);
    // At double speed 15 frames are 0.5 s of game time, the whole duration of the tween that had
    // been standing still.
    Run(15);
    EXPECT_FLOAT_EQ(a.localPosition().x, 1.0f);
}

TEST_F(TweenTest, DelayedCallIgnoringTimeScaleFiresWhileTimeStands) {
    Time::SetTimeScale(0.0f);
    std::vector<std::string> calls;
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("real time"); });
    // The last argument puts this call on game time, which is stopped; the call above leaves it
    // out and runs on unscaled time.
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("game time"); }, false);
    Run(29);
    EXPECT_TRUE(calls.empty());
    Run(1);
    EXPECT_EQ(calls, std::vector<std::string>{"real time"});
    Run(100);
    EXPECT_EQ(calls, std::vector<std::string>{"real time"});
}

TEST_F(TweenTest, KillStopsTheTweensOfOneTarget) {
    int key = 0;
    float value = 0.0f;
    bool completed = false;
    TweenHandle moveA = Tweens::Move(a, {1, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    TweenHandle scaleA = Tweens::Scale(a, 2.0f, 1.0f);
    TweenHandle moveB = Tweens::Move(b, {1, 0, 0}, 1.0f);
    // The address of key serves only as an identity to kill by; the tween itself works on value.
    TweenHandle keyed = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(&key);
    TweenHandle call = Tweens::DelayedCall(1.0f, [] {});
    Run(10);
    const Vector3 whereAWas = a.position();

    Tweens::Kill(a);
    Tweens::Kill(nullptr);  // untargeted tweens are nobody's
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_TRUE(keyed.IsActive());
    EXPECT_TRUE(call.IsActive());
    Tweens::Kill(&key);
    EXPECT_FALSE(keyed.IsActive());
    moveB.Kill();
    EXPECT_FALSE(moveB.IsActive());

    // 70 frames in all let the delayed call reach its 1 s and leave the manager, so a count of
    // zero also proves that the killed tweens are gone.
    Run(60);
    EXPECT_EQ(a.position(), whereAWas);
    EXPECT_FALSE(completed);
    EXPECT_EQ(driver.scene.GetService<TweenManager>().Count(), 0u);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweens) {
    GameObject& doomed = driver.scene.CreateObject("doomed");
    TweenHandle move = Tweens::Move(doomed.transform(), {1, 0, 0}, 1.0f);
    TweenHandle shake = Tweens::ShakeScale(doomed.transform(), 1.0f, 0.5f);
    bool sequenceDone = false;
    Sequence sequence = Tweens::Sequence()
                            .Append(Tweens::Scale(doomed.transform(), 2.0f, 0.5f))
                            .Append(Tweens::MoveLocal(a, {1, 0, 0}, 0.5f))
                            .OnComplete([&] { sequenceDone = true; });
    Run(10);
    // This falls 10 frames in, while the sequence is still on the 0.5 s scale of the doomed object
    // and has not begun to move a.
    driver.scene.Destroy(doomed);
    Run(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(sequenceDone);  // the sequence plays on without the lost tween
    EXPECT_FLOAT_EQ(a.localPosition().x, 1.0f);
    EXPECT_EQ(driver.scene.GetService<TweenManager>().Count(), 0u);
}

TEST_F(TweenTest, ShakeScaleComesBackToTheStartScale) {
    a.SetLocalScale(Vector3{2.0f});
    bool shook = false;
    Tweens::ShakeScale(a, 0.3f, 0.2f, 5, 90.0f, true);
    // 0.3 s is 18 frames. The first 17 must stay within the strength of 0.2 and stray past 0.05 at
    // least once, so a shake that does nothing fails; the last must restore the scale exactly.
    for (int frame = 0; frame < 17; ++frame) {
        Run(1);
        const Vector3 offset = a.localScale() - Vector3{2.0f};
        EXPECT_LE(glm::length(offset), 0.2f + 1e-5f);
        shook = shook || glm::length(offset) > 0.05f;
    }
    EXPECT_TRUE(shook);
    Run(1);
    EXPECT_EQ(a.localScale(), Vector3{2.0f});
}

TEST_F(TweenTest, LookAtTurnsTowardsThePointAtTheEnd) {
    a.SetPosition({1, 0, 1});
    // The argument is a point, not a direction: from {1, 0, 1} to {5, 0, 1} is straight along +x.
    Tweens::LookAt(a, {5, 0, 1}, 0.5f);
    Run(30);
    ExpectNear(a.forward(), {1, 0, 0});
}

TEST_F(TweenTest, MoveYLeavesTheOtherAxesFree) {
    a.SetPosition({1, 2, 3});
    Tweens::MoveY(a, 5.0f, 0.5f);
    Run(10);
    // Something else moves x in mid-tween. A tween that wrote the whole position would pull it
    // back from 9 to 1.
    a.SetPosition({9, a.position().y, 3});
    Run(20);
    ExpectNear(a.position(), {9, 5, 3});
}

TEST_F(TweenTest, ToDrivesPlainValues) {
    float f = 1.0f;
    Vector4 colour{1, 1, 1, 0};
    // The tween reads and writes through the two lambdas, so the captured variables have to
    // outlive the frames that are run.
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 3.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](Vector4 v) { colour = v; }, Vector4{1, 0, 0, 1}, 0.5f)
        .SetEase(Ease::Linear);
    Run(15);
    EXPECT_NEAR(f, 2.0f, 1e-3f);
    EXPECT_NEAR(colour.y, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.w, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
