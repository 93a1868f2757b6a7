/*
 * Runs tweens on images, labels and canvas groups through simulated frames and compares the
 * components part way and at the end. The fixture builds one canvas with the targets, and the
 * tests start tweens on them, advance time with Run and read the values back.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class UiTweens : public UiTest {
protected:
    // The canvas has to be declared first, because the initialisers below it use it and members
    // are built in declaration order.
    GameObject& canvas = AddCanvas();
    Image& image = AddRect(canvas, "Image").AddComponent<Image>();
    Label& label = AddRect(canvas, "Label").AddComponent<Label>();
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
};

// Linear one-second tweens: 30 frames of 1/60 s take them half way.
TEST_F(UiTweens, FadeColourAndFillReachTheirEnds) {
    image.SetFillAmount(0.0f);
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Color(label, {1, 0, 0, 1}, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);

    Run(30);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(label.color().g, 0.5f, 1e-3f);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-3f);

    // That makes 61 frames, one more than the 60 a second needs, so rounding in the summed steps
    // can't leave a tween short of its end and the end values can be compared exactly.
    Run(31);
    EXPECT_EQ(image.alpha(), 0.0f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    EXPECT_EQ(label.color(), Color(1, 0, 0, 1));
    EXPECT_EQ(group.alpha(), 0.0f);
}

TEST_F(UiTweens, KillingTheComponentsTweensStopsThem) {
    Tweens::Fade(label, 0.0f, 1.0f);
    Tweens::Fade(image, 0.0f, 1.0f);
    Run(10);
    const float labelAlpha = label.alpha();
    // The component's address picks the tweens to stop. The image's fade has to run on to zero.
    Tweens::Kill(&label);
    Run(60);
    EXPECT_EQ(label.alpha(), labelAlpha);
    EXPECT_EQ(image.alpha(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
