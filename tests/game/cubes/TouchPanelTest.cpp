/*
 * Sends scripted pointer input through a real canvas to a full-screen panel and records what the
 * component on it reports. The script is installed as the input backend, the clock runs frames
 * until it is used up, and the handlers collect the results. There are two outlets to compare: the
 * component's own OnDown, and the game-wide events in Controllers::Events. TouchPanel is expected
 * to use both, while SwipePanel must stay silent on the press and release events of the second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cubes/SwipePanel.h"
#include "game/cubes/TouchPanel.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
namespace {

using engine::Vector2;

// A full-screen panel of the user interface carrying the component under test.
class TouchPanelTest : public ::testing::Test {
protected:
    TouchPanelTest() {
        engine::Screen::SetSize(540, 960);
        engine::Input::SetBackend(&input);
        // A new controller for each test, so handlers added by an earlier test, which refer to its
        // fixture and locals, are not called in this one.
        Controllers::Events = std::make_shared<EventController>();
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        panel = &scene.CreateObject("Panel", &canvas.transform());
        // Anchors from (0, 0) to (1, 1) stretch the panel over its whole parent, so points
        // anywhere on the 540 by 960 screen hit it.
        panel->AddComponent<engine::RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        panel->AddComponent<engine::Image>();
    }
    // The backend is a static pointer to a member of this fixture and would dangle once the
    // fixture is destroyed.
    ~TouchPanelTest() override { engine::Input::SetBackend(nullptr); }

    void Play() { clock.RunUntilDone(input); }

    engine::Scene scene;
    engine::InputScript input;
    engine::GameObject* panel = nullptr;
    testsupport::VirtualClock clock{scene};
};

TEST_F(TouchPanelTest, ATouchPanelReportsThePressEveryDragAndTheRelease) {
    auto& touch = panel->AddComponent<TouchPanel>();
    int downs = 0;
    // The handlers hold references to locals of the test, so the input has to be played to its end
    // before the test returns.
    touch.OnDown.Add(this, [&] { ++downs; });
    std::vector<Vector2> pressed, released;
    std::vector<PointerData> dragged;
    Controllers::Events->OnDownTouchPanel.Add(this, [&](Vector2 at) { pressed.push_back(at); });
    Controllers::Events->OnDragTouchPanel.Add(this, [&](PointerData data) { dragged.push_back(data); });
    Controllers::Events->OnUpTouchPanel.Add(this, [&](Vector2 at) { released.push_back(at); });

    // The way from (100, 100) to (200, 150) is split into two moves of (50, 25), which gives drag
    // positions (150, 125) and (200, 150). Each delta is counted from the previous position and
    // not from the press.
    input.Press({100.0f, 100.0f}).MoveTo({200.0f, 150.0f}, 2).Release();
    Play();

    EXPECT_EQ(downs, 1);
    EXPECT_EQ(pressed, std::vector<Vector2>{Vector2(100.0f, 100.0f)});
    ASSERT_EQ(dragged.size(), 2u);
    EXPECT_EQ(dragged[0].delta(), Vector2(50.0f, 25.0f));
    EXPECT_EQ(dragged[0].position(), Vector2(150.0f, 125.0f));
    EXPECT_EQ(dragged[1].delta(), Vector2(50.0f, 25.0f));
    EXPECT_EQ(dragged[1].position(), Vector2(200.0f, 150.0f));
    EXPECT_EQ(released, std::vector<Vector2>{Vector2(200.0f, 150.0f)});
}

TEST_F(TouchPanelTest, ASwipePanelOnlyReportsThePress) {
    auto& swipe = panel->AddComponent<SwipePanel>();
    int downs = 0;
    swipe.OnDown.Add(this, [&] { ++downs; });
    // One counter serves both events, so zero at the end rules out the press as well as the
    // release.
    int gameEvents = 0;
    Controllers::Events->OnDownTouchPanel.Add(this, [&](Vector2) { ++gameEvents; });
    Controllers::Events->OnUpTouchPanel.Add(this, [&](Vector2) { ++gameEvents; });

    input.Drag({100.0f, 100.0f}, {200.0f, 150.0f}, 2);
    Play();

    EXPECT_EQ(downs, 1);
    EXPECT_EQ(gameEvents, 0);
}

}  // namespace
}  // namespace Korvane
