/*
 * Drives a button with scripted pointer input and checks its clicks, its tint and whether it
 * counts as interactable. The fixture puts one button with an image under a canvas that carries a
 * group, and the script acts as the input backend. A test first queues pointer steps, then plays
 * them frame by frame, then reads the click count and the image's tint. Locks come from the button
 * itself or from a group above it.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// The middle of the 1080 x 1920 canvas. The button is 300 x 120 around it, so it covers x 390 to
// 690 and y 900 to 1020.
constexpr Vector2 kOnButton{540, 960};

struct Lock {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    // Doubles as the expected state: 1 means the button must also report itself interactable and
    // show its normal tint, 0 the opposite.
    int clicks;
};

// Serves plain TEST_F tests as well as the parameterised one; GetParam() may only be called in the
// latter, since a TEST_F has no parameter.
class ButtonClicks : public UiTest, public ::testing::WithParamInterface<Lock> {
protected:
    ButtonClicks() {
        // The backend is passed by address, so the script is a member and lives as long as the
        // fixture.
        Input::SetBackend(&script);
        GameObject& canvas = AddCanvas();
        group = &canvas.AddComponent<CanvasGroup>();
        GameObject& object = AddRect(canvas, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {0, 0}});
        image = &object.AddComponent<Image>();
        button = &object.AddComponent<Button>();
        button->onClick.Add(this, [this] { ++clicks; });
    }
    // Runs frames until the script has no steps left; with nothing queued it runs none.
    void Play() {
        while (!script.done()) Run(1);
    }

    InputScript script;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_P(ButtonClicks, OnlyAnInteractableButtonClicks) {
    const Lock& lock = GetParam();
    button->SetInteractable(lock.buttonInteractable);
    group->SetInteractable(lock.groupInteractable);
    script.Tap(kOnButton);
    Play();
    EXPECT_EQ(clicks, lock.clicks) << lock.name;
    EXPECT_EQ(button->IsInteractable(), lock.clicks == 1) << lock.name;
    EXPECT_EQ(image->tint(), lock.clicks == 1 ? button->colors().normal : button->colors().disabled) << lock.name;
}

INSTANTIATE_TEST_SUITE_P(Locks, ButtonClicks,
                         ::testing::Values(Lock{"interactable", true, true, 1},
                                           Lock{"not interactable", false, true, 0},
                                           Lock{"in a locked group", true, false, 0}));

TEST_F(ButtonClicks, TintsWhilePressedAndReleasingOffItDoesNotClick) {
    // No release is queued, so the script ends with the pointer still down and the pressed state
    // can be read. The next steps carry on from there.
    script.Press(kOnButton).Wait(1);
    Play();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint(), button->colors().pressed);

    // (10, 10) is far outside the button, so the release ends the press without a click.
    script.MoveTo({10, 10}, 1).Release();
    Play();
    EXPECT_EQ(image->tint(), button->colors().normal);
    EXPECT_EQ(clicks, 0);
}

// The groups' answer is kept between frames: every change that bears on it must reach it.
TEST_F(ButtonClicks, TheGroupsAboveAreHeardAsTheyChange) {
    EXPECT_TRUE(button->IsInteractable());
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable()) << "its group locked";

    GameObject& other = AddCanvas();
    button->transform().SetParent(&other.transform());
    EXPECT_TRUE(button->IsInteractable()) << "moved out of the locked group";

    CanvasGroup& lock = other.AddComponent<CanvasGroup>();
    lock.SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable()) << "a locked group added above";
    lock.SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable()) << "that group disabled";
    // Enabled again first, so that the group locks the button once more and its destruction is
    // what frees it.
    lock.SetEnabled(true);
    scene.Destroy(lock);
    Run(1);
    EXPECT_TRUE(button->IsInteractable()) << "that group destroyed";
    Run(1);
    EXPECT_EQ(image->tint(), button->colors().normal) << "and its tint shows it";
}

}  // namespace
}  // namespace engine::testing
