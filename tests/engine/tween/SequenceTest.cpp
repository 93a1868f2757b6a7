/*
 * Plays sequences frame by frame and checks where their tweens have put the transforms. The tests
 * build a timeline from tweens, gaps and callbacks, run the virtual clock to a chosen moment and
 * compare positions, callback order and whether handles are still active. They also cover looping
 * both ways, and what a sequence takes over from the tweens inside it: their lifetime and their
 * clock.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

// Linear easing overrides the default ease, so the expected position at a given time is plain
// proportion.
TweenHandle Slide(Transform& t, float x, float duration) {
    return Tweens::MoveLocal(t, {x, 0, 0}, duration).SetEase(Ease::Linear);
}

TEST_F(TweenTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    Sequence sequence = Tweens::Sequence()
                            .Append(Slide(a, 1.0f, 0.5f))                                    // 0 to 0.5
                            .Join(Tweens::Scale(a, 3.0f, 1.0f).SetEase(Ease::Linear))        // 0 to 1
                            .Append(Slide(b, 1.0f, 0.5f))                                    // 1 to 1.5
                            .Insert(0.25f, Slide(c, 1.0f, 0.5f));                            // 0.25 to 0.75
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    // 30 frames are 0.5 s: the slide of a is done, its scale is halfway from 1 to 3, c is 0.25 s
    // into its 0.5 s, and b waits until 1 s.
    Run(30);
    EXPECT_NEAR(a.localPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(a.localScale().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b.localPosition().x, 0.0f);
    EXPECT_NEAR(c.localPosition().x, 0.5f, 1e-3f);
    Run(45);
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(c.localPosition().x, 1.0f);
    Run(15);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, TweensInASequenceStartFromWhereTheEarlierOnesLeft) {
    // The second tween has to read its start when its turn comes. Read while building, the start
    // would be 1, equal to its end, and the scale would not shrink from 2.
    Tweens::Sequence().Append(Tweens::Scale(a, 2.0f, 0.25f)).Append(Tweens::Scale(a, 1.0f, 0.25f).SetEase(Ease::Linear));
    Run(15);
    EXPECT_FLOAT_EQ(a.localScale().x, 2.0f);
    Run(8);
    EXPECT_NEAR(a.localScale().x, 2.0f - 8.0f / 15.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksAndIntervalsInASequence) {
    std::vector<std::string> log;
    Tweens::Sequence()
        .AppendInterval(0.1f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Slide(a, 1.0f, 0.15f).OnComplete([&] { log.push_back("slid"); }))
        .AppendCallback([&] { log.push_back("end"); })
        .InsertCallback(0.0f, [&] { log.push_back("begin"); })
        .OnComplete([&] { log.push_back("complete"); });
    // 5 frames are 0.083 s, just short of the 0.1 s interval; the sixth frame reaches it. The
    // callback inserted at 0 comes first although it was added last.
    Run(5);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after interval"}));
    EXPECT_NEAR(a.localPosition().x, 0.0f, 1e-6f);
    // Frame 15 is 0.25 s, the end of interval and slide together, so the last three callbacks
    // share one frame and their order matters: the tween's own, the appended one, then the
    // sequence's.
    Run(9);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after interval", "slid", "end", "complete"}));
    EXPECT_FLOAT_EQ(a.localPosition().x, 1.0f);
}

TEST_F(TweenTest, YoyoSequencePlaysBackAndForth) {
    Sequence sequence =
        Tweens::Sequence().Append(Slide(a, 1.0f, 0.375f)).Append(Slide(a, 3.0f, 0.625f)).SetLoops(2, LoopType::Yoyo);
    // Frames of 0.25 s, so some frames cross from one tween into the other, both ways.
    const float expected[] = {2.0f / 3.0f, 1.4f, 2.2f, 3.0f, 2.2f, 1.4f, 2.0f / 3.0f, 0.0f};
    // One pass lasts 1 s. At 0.5 s the second slide is 0.125 s into its 0.625 s, so x = 1 + 2 *
    // 0.2 = 1.4; the way back mirrors these values.
    for (float x : expected) {
        driver.Run(1, 0.25);
        EXPECT_NEAR(a.localPosition().x, x, 1e-3f) << "at " << Time::unscaledTime() << " s";
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, RestartingSequencePutsItsTweensBack) {
    int loopsDone = 0;
    Sequence sequence = Tweens::Sequence()
                            .Append(Slide(a, 1.0f, 0.5f))
                            .Append(Slide(a, 3.0f, 0.5f))
                            .AppendCallback([&] { ++loopsDone; })
                            .SetLoops(2, LoopType::Restart);
    driver.Run(4, 0.25);  // the frame that crosses into the second loop
    // Exactly 1 s has passed, so the first loop's callback has fired and the second loop stands at
    // its start, with x back at 0 and not left at 3.
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.0f);
    EXPECT_EQ(loopsDone, 1);
    driver.Run(1, 0.25);
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.5f);
    driver.Run(3, 0.25);
    EXPECT_FLOAT_EQ(a.localPosition().x, 3.0f);
    EXPECT_EQ(loopsDone, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, TweensInASequenceBelongToIt) {
    TweenHandle inside = Slide(a, 1.0f, 1.0f);
    Sequence sequence = Tweens::Sequence().Append(inside);
    Tweens::Kill(a);  // kills only tweens playing on their own
    Run(30);
    EXPECT_TRUE(inside.IsActive());
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-3f);
    // Killing the sequence also ends the tween inside it, and a stays where it was, neither
    // finished nor put back.
    sequence.Kill();
    EXPECT_FALSE(inside.IsActive());
    Run(30);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceFollowsItsOwnClock) {
    Time::SetTimeScale(0.0f);
    Tweens::Sequence().Append(Slide(a, 1.0f, 0.5f).SetUpdate(true));  // the tween's own setting has no say
    // Set on the sequence, the flag moves the whole timeline to unscaled time, so 30 frames finish
    // the slide of b while game time stands still.
    Tweens::Sequence().Append(Slide(b, 1.0f, 0.5f)).SetUpdate(true);
    Run(30);
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f);
}

}  // namespace
}  // namespace engine::testing
