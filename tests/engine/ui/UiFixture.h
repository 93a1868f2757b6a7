/*
 * Holds what the UI tests share: a fixture that owns the scene driver, helpers that create a
 * canvas and hang placed rectangles below it, and a comparison of rectangles. A test usually adds
 * a canvas, then rectangles under it, and reads their screen rectangles, running frames where
 * something has to update.
 */
#pragma once
// A scene on the virtual clock with a screen of a chosen size, and quick ways to lay out canvases
// and rectangles on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {

// Tests fill this by position in braces, so the order of the fields matters. The defaults describe
// a 100 x 100 box centred on its parent.
struct Placement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f};
    Vector2 anchoredPosition{0.0f};
};

class UiTest : public ::testing::Test {
protected:
    // Runs before the test body, so each test starts in portrait whatever size the one before it
    // left behind.
    UiTest() { Screen::SetSize(1080, 1920); }

    GameObject& AddCanvas(int sortingOrder = 0) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return root;
    }

    static RectTransform& Place(GameObject& object, const Placement& p) {
        RectTransform* rect = object.GetComponent<RectTransform>();
        // An object that already has a rectangle keeps it and is only placed anew.
        if (!rect) rect = &object.AddComponent<RectTransform>();
        rect->SetAnchors(p.anchorMin, p.anchorMax);
        rect->SetPivot(p.pivot);
        rect->SetSizeDelta(p.sizeDelta);
        rect->SetAnchoredPosition(p.anchoredPosition);
        return *rect;
    }

    GameObject& AddRect(GameObject& parent, std::string name, const Placement& p = {}) {
        GameObject& object = scene.CreateObject(std::move(name), &parent.transform());
        Place(object, p);
        return object;
    }

    void Run(int frames) { driver.Run(frames); }

    SceneDriver driver;
    // Refers into driver, so it must stay declared after it: members are initialised in order of
    // declaration.
    Scene& scene = driver.scene;
};

// Allows a hundredth of a pixel for rounding; the text in what names the case when a check fails.
inline void ExpectRect(const Rect& actual, const Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-2f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-2f) << what;
}

}  // namespace engine::testing
