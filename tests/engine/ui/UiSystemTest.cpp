/*
 * Checks which UI graphic the pointer hits and in what order graphics are drawn. The tests build
 * small canvases through the UiTest fixture, then either ask for the topmost graphic under a point
 * or walk the elements of the scene's UiSystem. Properties are switched while the scene stands, so
 * a hit test has to reflect the current state and not the one at creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// A 400 by 400 box that covers kCentre but not the point {10, 10}, which the first test uses as
// its miss.
const Placement kMiddle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}};
constexpr Vector2 kCentre{540, 960};

class UiHits : public UiTest {
protected:
    Image& AddImage(GameObject& parent, std::string name, const Placement& p = kMiddle) {
        return AddRect(parent, std::move(name), p).AddComponent<Image>();
    }
    // A miss becomes the text "none", so hits and misses compare the same way and no null pointer
    // is read.
    std::string HitName(Vector2 point = kCentre) {
        const Graphic* hit = UiHitTest(point);
        return hit ? hit->name() : "none";
    }
};

TEST_F(UiHits, LaterSiblingsAndHigherCanvasesAreOnTop) {
    GameObject& canvas = AddCanvas();
    AddImage(canvas, "Back");
    Image& front = AddImage(canvas, "Front");
    EXPECT_EQ(HitName(), "Front");
    EXPECT_EQ(HitName({10, 10}), "none");

    // Without its raycast target Front still exists, but the pointer passes through to Back.
    front.SetRaycastTarget(false);
    EXPECT_EQ(HitName(), "Back");
    front.SetRaycastTarget(true);
    front.gameObject().SetActive(false);
    EXPECT_EQ(HitName(), "Back");
    front.gameObject().SetActive(true);

    // Made later but sorted below.
    AddImage(AddCanvas(-1), "Below");
    EXPECT_EQ(HitName(), "Front");
    AddImage(AddCanvas(1), "Above");
    EXPECT_EQ(HitName(), "Above");
}

TEST_F(UiHits, AGroupThatBlocksNoRaycastsHidesItsBranchFromThePointer) {
    GameObject& canvas = AddCanvas();
    AddImage(canvas, "Back");
    GameObject& window = AddRect(canvas, "Window", kMiddle);
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    AddImage(window, "Button");
    EXPECT_EQ(HitName(), "Button");

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(), "Back");
    group.SetEnabled(false);  // a disabled group has no say
    EXPECT_EQ(HitName(), "Button");
}

TEST_F(UiHits, ElementsDrawBackToFrontWithTheirGroupsAlpha) {
    GameObject& canvas = AddCanvas();
    GameObject& panel = AddRect(canvas, "Panel");
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<Image>();
    GameObject& row = AddRect(panel, "Row");
    row.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    row.AddComponent<Label>();
    // A disabled graphic must be left out of the element list, so this name is missing from the
    // expected order.
    AddRect(canvas, "Hidden").AddComponent<Image>().SetEnabled(false);
    AddRect(canvas, "Last").AddComponent<Image>();

    std::vector<std::string> names;
    std::vector<float> alphas;
    for (const UiElement& element : scene.GetService<UiSystem>().Elements()) {
        names.push_back(element.graphic->name());
        alphas.push_back(element.groups.alpha);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Row", "Last"}));
    // Nested groups multiply: Row gets 0.5 * 0.5 = 0.25, while Last lies outside Panel and keeps
    // 1. These values are exact in binary, so plain equality works.
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.25f, 1.0f}));
}

}  // namespace
}  // namespace engine::testing
