#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

class PointerRecorder : public Behaviour {
public:
    Events events;
    std::vector<PointerEventData> data;
    void OnPointerDown(const PointerEventData& d) override { Record("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Record("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Record("click", d); }
    void OnPointerEnter(const PointerEventData& d) override { Record("enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Record("exit", d); }
    void OnDrag(const PointerEventData& d) override { Record("drag", d); }

private:
    void Record(const char* name, const PointerEventData& d) {
        events.push_back(name);
        data.push_back(d);
    }
};

// A camera 10 units in front of a 2-unit box, which covers the middle of a portrait screen
// (about 166 pixels each way from its centre).
class PointerEvents : public ::testing::Test {
protected:
    static constexpr Vector2 kOnBox{540, 960};
    static constexpr Vector2 kOffBox{100, 100};

    PointerEvents() {
        Screen::SetSize(1080, 1920);
        Input::SetBackend(&script);
        GameObject& eye = scene.CreateObject("Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        GameObject& box = scene.CreateObject("Box");
        box.AddComponent<BoxCollider>().SetSize(Vector3{2.0f});
        boxEvents = &box.AddComponent<PointerRecorder>();
    }

    // A canvas with a 400 x 400 image in the middle of the screen, over the box.
    PointerRecorder& AddImageOverBox(bool raycastTarget, bool groupBlocks) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasGroup>().SetBlocksRaycasts(groupBlocks);
        GameObject& panel = scene.CreateObject("Panel", &root.transform());
        panel.AddComponent<RectTransform>().SetSizeDelta({400, 400});
        panel.AddComponent<Image>().SetRaycastTarget(raycastTarget);
        return panel.AddComponent<PointerRecorder>();
    }

    void Run() {
        while (!script.done()) driver.Run(1);
    }

    SceneDriver driver;
    Scene& scene = driver.scene;
    InputScript script;
    PointerRecorder* boxEvents = nullptr;
};

TEST_F(PointerEvents, ReleaseOverThePressedColliderClicks) {
    script.Tap(kOnBox);
    Run();
    EXPECT_EQ(boxEvents->events, (Events{"enter", "down", "up", "click"}));
    const PointerEventData& down = boxEvents->data[1];
    EXPECT_EQ(down.pressed, &boxEvents->gameObject());
    EXPECT_EQ(down.position, kOnBox);
    EXPECT_EQ(down.button, PointerButton::Left);
}

TEST_F(PointerEvents, ReleaseElsewhereOnlyReleases) {
    script.Press(kOnBox).MoveTo(kOffBox, 2).Release();
    Run();
    EXPECT_EQ(boxEvents->events, (Events{"enter", "down", "exit", "drag", "drag", "up"}));
    EXPECT_EQ(boxEvents->data.back().position, kOffBox);
}

TEST_F(PointerEvents, PressElsewhereThenReleaseOverItDoesNothing) {
    script.Press(kOffBox).MoveTo(kOnBox, 1).Release();
    Run();
    EXPECT_EQ(boxEvents->events, (Events{"enter"}));
}

TEST_F(PointerEvents, DragsReportMovementSinceTheLastEvent) {
    script.Press(kOnBox).MoveTo(kOnBox + Vector2{30, -60}, 3);
    Run();
    ASSERT_EQ(boxEvents->events, (Events{"enter", "down", "drag", "drag", "drag"}));
    for (int i = 0; i < 3; ++i) {
        const PointerEventData& drag = boxEvents->data[2 + i];
        EXPECT_EQ(drag.delta, Vector2(10, -20));
        EXPECT_EQ(drag.position, kOnBox + Vector2(10, -20) * static_cast<float>(i + 1));
        EXPECT_EQ(drag.pressPosition, kOnBox);
        EXPECT_EQ(drag.pressed, &boxEvents->gameObject());
    }
}

TEST_F(PointerEvents, ColliderOnTheIgnoreRaycastLayerIsNotHit) {
    boxEvents->gameObject().SetLayer(PointerEventSystem::kIgnoreRaycastLayer);
    script.Tap(kOnBox);
    Run();
    EXPECT_TRUE(boxEvents->events.empty());
}

struct Cover {
    const char* name;
    bool raycastTarget;
    bool groupBlocks;
    bool imageTakesIt;
};

class UserInterfaceOverCollider : public PointerEvents, public ::testing::WithParamInterface<Cover> {};

TEST_P(UserInterfaceOverCollider, TopmostTargetTakesTheTap) {
    const Cover& cover = GetParam();
    PointerRecorder& image = AddImageOverBox(cover.raycastTarget, cover.groupBlocks);
    script.Tap(kOnBox);
    Run();
    const Events tapped{"enter", "down", "up", "click"};
    EXPECT_EQ(image.events, cover.imageTakesIt ? tapped : Events{}) << cover.name;
    EXPECT_EQ(boxEvents->events, cover.imageTakesIt ? Events{} : tapped) << cover.name;
}

INSTANTIATE_TEST_SUITE_P(Covers, UserInterfaceOverCollider,
                         ::testing::Values(Cover{"raycast target", true, true, true},
                                         Cover{"not a raycast target", false, true, false},
                                         Cover{"group lets raycasts through", true, false, false}));

}  // namespace
}  // namespace engine::testing
