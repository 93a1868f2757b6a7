/*
 * Checks small presentation components one at a time, each in a scene holding little more than the
 * component needs: button feedback, camera width, a world object pinned to a UI element, a pulse,
 * and shadows by device memory. Each test builds its objects inside a BuildScope, lets frames run
 * where the component works over time, and reads the resulting scale, position or flag. Screen
 * size and memory size are set through static calls, so they reach beyond the objects of a single
 * test.
 */
#include "game/ui/ButtonBase.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/UiKit.h"
#include "game/ui/CameraConstantWidth.h"
#include "game/ui/LightController.h"
#include "game/ui/PulseObjectAnimation.h"
#include "game/ui/UiAnchorInWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/economy/EconomyScene.h"

namespace Korvane {
namespace {

class PresentationComponentsTest : public testing::EconomyScene {
protected:
    Pellimor::ButtonBase& BuildButton() {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
        engine::GameObject& object =
            UiKit::Node(scene, canvas.transform(), "Button", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
        // The image gives the button a graphic; hit tests find graphics, so a press needs one to
        // land on.
        UiKit::AddImage(object, "", engine::Color{1.0f}, true);
        auto& button = object.AddComponent<Pellimor::ButtonBase>();
        // Clicks are counted rather than flagged, so a release that fired twice would fail the
        // test as well.
        button.onClick.Add(this, [this] { ++clicks; });
        return button;
    }
    engine::Vector2 Centre(const Pellimor::ButtonBase& button) const {
        return button.gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
    }
    int clicks = 0;
};

TEST_F(PresentationComponentsTest, AButtonShrinksUnderTheFingerAndSpringsBackOnRelease) {
    Pellimor::ButtonBase& button = BuildButton();
    RunFrames(1);
    input.Press(Centre(button));
    Run(0.15);
    // The shrink has to be finished within 0.15 s, with the finger still down.
    EXPECT_NEAR(button.target->localScale().x, Pellimor::ButtonBase::kPressedScale, 1e-4f);
    input.Release();
    Run(0.5);
    EXPECT_NEAR(button.target->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PresentationComponentsTest, SlidingOffAPressedButtonSpringsItBackOnceAndClicksNothing) {
    Pellimor::ButtonBase& button = BuildButton();
    RunFrames(1);
    // The finger goes down at the centre and slides to the screen's corner in three steps without
    // lifting.
    input.Press(Centre(button)).MoveTo({1.0f, 1.0f}, 3);
    Run(0.2);
    // The button lets go as soon as the finger leaves it, not when the finger lifts. The spring
    // back is therefore already running when the release comes, and that release must neither
    // click nor shrink the button again.
    EXPECT_FALSE(button.isDown);
    Run(0.1);
    EXPECT_GT(button.target->localScale().x, Pellimor::ButtonBase::kPressedScale);  // on its way back
    input.Release();
    Run(0.5);
    EXPECT_NEAR(button.target->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PresentationComponentsTest, APortraitPhoneSeesTheWidthADesktopViewWasMadeFor) {
    engine::Screen::SetSize(1080, 1920);
    engine::Camera* camera = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& object = scene.CreateObject("Camera");
        camera = &object.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2.0f);
        object.AddComponent<GameHelpers::CameraConstantWidth>();
    }
    RunFrames(1);
    // Visible width goes with size times aspect. A size of 2 on a 1920 by 1080 view gives 2 ×
    // 1.778 = 3.556; the portrait aspect is 0.5625, so the same width needs 3.556 / 0.5625 = 6.32,
    // which is 3.16 times the original size.
    EXPECT_NEAR(camera->orthographicSize() / 2.0f, (1920.0f / 1080.0f) / 0.5625f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize() / 2.0f, 3.16f, 0.005f);
    // With an aspect of 1 the view is as wide as it is high, so the vertical angle must equal the
    // horizontal one.
    EXPECT_NEAR(GameHelpers::CameraConstantWidth::CalcVerticalFov(90.0f, 1.0f), 90.0f, 1e-3f);
}

TEST_F(PresentationComponentsTest, AWorldAnchorFollowsItsElementTheCameraAndTheScreenAndHidesWithAFadedGroup) {
    engine::RectTransform* slot = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Camera* camera = nullptr;
    GameHelpers::UiAnchorInWorld* anchor = nullptr;
    engine::GameObject* body = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
        group = &canvas.AddComponent<engine::CanvasGroup>();
        engine::GameObject& element =
            UiKit::Node(scene, canvas.transform(), "Slot", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        slot = element.GetComponent<engine::RectTransform>();
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::GameObject& follower = scene.CreateObject("Follower");
        body = &scene.CreateObject("Body");
        // The body hangs below the follower instead of being the follower. Hiding it leaves the
        // anchor component's own object active, and that component has to show it again later.
        body->transform().SetParent(&follower.transform());
        anchor = &follower.AddComponent<GameHelpers::UiAnchorInWorld>();
        anchor->anchor = slot;
        anchor->camera = *camera;
        anchor->body = *body;
    }
    // Works out the target afresh on each call from the element's present centre, the camera and
    // the anchor's distance, so one lambda serves after each of the three changes below.
    const auto expected = [&] {
        const engine::Vector2 centre = slot->screenRect().center();
        return camera->ScreenToWorldPoint({centre.x, centre.y, anchor->distance});
    };
    // Positions are compared by distance, since the conversion from screen to world leaves small
    // rounding differences.
    const auto near = [](engine::Vector3 a, engine::Vector3 b) { return glm::length(a - b) < 1e-3f; };
    RunFrames(2);
    EXPECT_TRUE(near(anchor->transform().position(), expected()));

    slot->SetAnchoredPosition({200.0f, -300.0f});
    RunFrames(1);
    EXPECT_TRUE(near(anchor->transform().position(), expected())) << "the element moved";
    camera->transform().SetPosition({1.0f, 2.0f, -3.0f});
    RunFrames(1);
    EXPECT_TRUE(near(anchor->transform().position(), expected())) << "the camera moved";
    engine::Screen::SetSize(600, 900);
    RunFrames(1);
    EXPECT_TRUE(near(anchor->transform().position(), expected())) << "the screen changed";
    // The size is set back before the fade is tested, so that part does not run on the changed
    // screen.
    engine::Screen::SetSize(540, 960);

    EXPECT_TRUE(body->activeSelf());
    // The element stays where it is; only the alpha of the group on its canvas changes. At 0.2 the
    // body must be gone, and at full alpha it must return without anything being rebuilt.
    group->SetAlpha(0.2f);
    RunFrames(1);
    EXPECT_FALSE(body->activeSelf()) << "hidden with its faded canvas";
    group->SetAlpha(1.0f);
    RunFrames(1);
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(PresentationComponentsTest, ReEnablingAPulseStartsItAgainFromScaleOne) {
    GameHelpers::PulseObjectAnimation* pulse = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        pulse = &scene.CreateObject("Pulse").AddComponent<GameHelpers::PulseObjectAnimation>();
    }
    engine::Transform& target = *pulse->target;
    Run(0.3);
    // The scale 0.3 s into the first pulse is the yardstick for every restart below.
    const float during = target.localScale().x;
    EXPECT_GT(during, 1.0f);
    for (int i = 0; i < 3; ++i) {
        pulse->gameObject().SetActive(false);
        pulse->gameObject().SetActive(true);
        // Checked with no frame in between: enabling the object must itself put the scale back to
        // 1. A pulse that took the scale it was stopped at as its new base would grow with each of
        // the three rounds.
        EXPECT_EQ(target.localScale().x, 1.0f);
        Run(0.3);
        EXPECT_NEAR(target.localScale().x, during, 0.02f);  // the same breath, never added up
    }
}

TEST_F(PresentationComponentsTest, ADeviceBelowFifteenHundredMegabytesDrawsNoShadows) {
    const struct {
        int megabytes;
        bool shadows;
    } cases[] = {{1499, false}, {1500, true}};
    for (const auto& c : cases) {
        // The size has to be set before the light is built, because the result is read as soon as
        // the build scope closes, without a frame.
        engine::SystemInfo::OverrideSystemMemorySize(c.megabytes);
        engine::Light* light = nullptr;
        {
            engine::Scene::BuildScope build(scene);
            engine::GameObject& object = scene.CreateObject("Light");
            light = &object.AddComponent<engine::Light>();
            // The light is assigned after the component has been added, yet it counts: the
            // controller does its work no earlier than this assignment, and no later than the end
            // of the scope.
            object.AddComponent<GameHelpers::LightController>().lightShadow = light;
        }
        EXPECT_EQ(light->shadows, c.shadows) << c.megabytes;
    }
    // The override is static and would otherwise carry over into later tests.
    engine::SystemInfo::OverrideSystemMemorySize(std::nullopt);
}

}  // namespace
}  // namespace Korvane
