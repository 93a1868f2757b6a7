/*
 * Feeds scripted pointer input through a scene frame by frame and checks which pointer callbacks
 * reach a collider or a UI image, in what order and with what data. The fixture builds a camera
 * and a box; a test queues steps in the script, calls Run until they are used up, then compares
 * what the recorder stored. Two tests also read the physics world's ray counter to bound how often
 * the target under the pointer is looked up. The parameterised suite at the end lays an image over
 * the box and checks which of the two gets the tap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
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
    // Parallel to events: both grow together in Record, so data[i] belongs to the call named by
    // events[i]. The entries are copies, so tests can read them after the callback has returned.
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
    // The exact centre of the 1080 x 1920 screen. kOffBox lies 440 pixels from it across and 860
    // along the height, well outside the box.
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

    // Advances one frame at a time until the script has no steps left. A test may then queue more
    // steps and call it again to check a later stage separately.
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

// The first of the two moves ends at (320, 530), 220 pixels across from the centre and already off
// the box, so exit comes before the first drag. The pressed box still receives both drags and the
// up, but no click, because the release is elsewhere.
TEST_F(PointerEvents, ReleaseElsewhereOnlyReleases) {
    script.Press(kOnBox).MoveTo(kOffBox, 2).Release();
    Run();
    EXPECT_EQ(boxEvents->events, (Events{"enter", "down", "exit", "drag", "drag", "up"}));
    EXPECT_EQ(boxEvents->data.back().position, kOffBox);
}

// Down, drag, up and click go to the object that was pressed, and this press hit nothing. Only
// hover follows the pointer onto the box.
TEST_F(PointerEvents, PressElsewhereThenReleaseOverItDoesNothing) {
    script.Press(kOffBox).MoveTo(kOnBox, 1).Release();
    Run();
    EXPECT_EQ(boxEvents->events, (Events{"enter"}));
}

TEST_F(PointerEvents, DragsReportMovementSinceTheLastEvent) {
    script.Press(kOnBox).MoveTo(kOnBox + Vector2{30, -60}, 3);
    Run();
    ASSERT_EQ(boxEvents->events, (Events{"enter", "down", "drag", "drag", "drag"}));
    // Indices 0 and 1 are enter and down. Each frame moves a third of (30, -60), so the positions
    // are (550, 940), (560, 920) and (570, 900), while pressPosition stays at the point of the
    // press.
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

// A running total for the scene's physics world, so a test either expects the whole count or
// subtracts an earlier reading.
std::uint64_t Rays(Scene& scene) { return scene.GetService<PhysicsWorld>().stats().rays; }

TEST_F(PointerEvents, EachFrameLooksUpWhatIsUnderThePointerAtMostOnce) {
    script.Tap(kOnBox).Drag(kOnBox, kOffBox, 3);
    Run();
    // One a frame: the tap's press and release, then the drag's press, three moves and release.
    EXPECT_EQ(Rays(scene), 7u);
    // Enter appears once, because the pointer stays on the box between the tap and the start of
    // the drag.
    EXPECT_EQ(boxEvents->events, (Events{"enter", "down", "up", "click", "down", "exit", "drag", "drag", "drag", "up"}));
}

// Presses only: the box does not listen for enter and exit.
class PressRecorder : public Behaviour {
public:
    int downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
};

TEST_F(PointerEvents, AFreePointerLooksNothingUpOverWhatDoesNotListenForHover) {
    GameObject& other = scene.CreateObject("Other");
    other.transform().SetPosition({0, 5, 0});
    other.AddComponent<BoxCollider>().SetSize(Vector3{2.0f});
    auto& presses = other.AddComponent<PressRecorder>();
    // The box's recorder overrides enter and exit. Switching its object off leaves PressRecorder,
    // which overrides only OnPointerDown, as the listener under test.
    boxEvents->gameObject().SetActive(false);
    script.Tap(kOffBox).MoveTo(kOnBox, 4).MoveTo(kOffBox, 4);
    Run();
    const std::uint64_t afterMoves = Rays(scene);
    EXPECT_EQ(afterMoves, 1u);  // the tap's press: its release had nothing pressed

    // At about 166 pixels per unit this is some 830 pixels from the middle of the screen, still
    // inside its half height of 960.
    const Vector2 onOther = Camera::main()->WorldToScreenPoint({0, 5, 0});
    script.MoveTo(onOther, 2).Tap(onOther);
    Run();
    EXPECT_EQ(presses.downs, 1);
    // One ray for the press and one for the release, which now has a pressed object to compare
    // with. The two moves before them add none.
    EXPECT_EQ(Rays(scene), afterMoves + 2);
}

// One way of covering the box, with the expected winner. The image takes the tap only when it is a
// raycast target and its group blocks raycasts; otherwise the tap goes through to the box.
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
    // The winner gets the whole sequence and the other gets nothing, not even an enter.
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
