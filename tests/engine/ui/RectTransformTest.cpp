/*
 * Checks where rectangles land on the screen, from anchors, pivot, size and canvas scale, and that
 * kept results are renewed when something they depend on changes. Tables of cases cover screen
 * sizes and rotated hit tests; the other tests change one thing after another on a small tree and
 * read the rectangle after each. Screen rectangles are x, y, width, height with y running up from
 * the bottom. Some changes show at once, while the canvas's fit to a new screen size is read after
 * a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

struct LayoutCase {
    const char* name;
    int width;
    int height;
    // The values run: lower anchor, upper anchor, pivot, size relative to the anchors, and offset
    // of the pivot from the anchors.
    Placement placement;
    Rect expected;  // screen pixels
};

// Reference 1080 x 1920 matched half way: 1080 x 1920 and 1920 x 1080 both scale by 1,
// 540 x 960 by 0.5 and 3840 x 2160 by 2 (over a canvas of 1920 x 1080 reference pixels).
const Placement kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}};
// On 1080 x 1920 the pivot, the top right corner, sits at (1070, 1900), so the rectangle starts at
// (970, 1850).
const Placement kTopRight{{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}};
// The anchors span the full width, so the size's x is added to it: 1080 - 40 = 1040 wide, starting
// at x = 20.
const Placement kBottomStrip{{0, 0}, {1, 0}, {0.5f, 0}, {-40, 100}, {0, 30}};
// Stretched in height instead: 1920 - 100 = 1820 tall. The pivot is the middle of the left edge,
// at (50, 960), which puts the bottom at 960 - 910 = 50.
const Placement kLeftColumn{{0, 0}, {0, 1}, {0, 0.5f}, {300, -100}, {50, 0}};

class Layout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    const LayoutCase& c = GetParam();
    // Set before the canvas is made, so no frame is needed for it to fit this size.
    Screen::SetSize(c.width, c.height);
    GameObject& canvas = AddCanvas();
    const RectTransform& rect = *AddRect(canvas, "Element", c.placement).GetComponent<RectTransform>();
    ExpectRect(rect.screenRect(), c.expected, c.name);
    // The anchored position stays in reference units whatever the scale: on a 540 x 960 screen the
    // top right case still reads -10, though it shows as 5 pixels.
    EXPECT_NEAR(rect.anchoredPosition().x, c.placement.anchoredPosition.x, 1e-3f) << c.name;
    EXPECT_NEAR(rect.anchoredPosition().y, c.placement.anchoredPosition.y, 1e-3f) << c.name;
}

// The scale is the geometric mean of both ratios: for 3840 x 2160 it is the root of 3840/1080 *
// 2160/1920 = 4, so 2. The small top right case, at 0.5, ends at 540 - 5 = 535 and starts at 535 -
// 50 = 485.
INSTANTIATE_TEST_SUITE_P(
    Screens, Layout,
    ::testing::Values(LayoutCase{"portrait centred", 1080, 1920, kCentred, {440, 910, 200, 100}},
                      LayoutCase{"portrait top right", 1080, 1920, kTopRight, {970, 1850, 100, 50}},
                      LayoutCase{"portrait bottom strip", 1080, 1920, kBottomStrip, {20, 30, 1040, 100}},
                      LayoutCase{"portrait left column", 1080, 1920, kLeftColumn, {50, 50, 300, 1820}},
                      LayoutCase{"small portrait centred", 540, 960, kCentred, {220, 455, 100, 50}},
                      LayoutCase{"small portrait top right", 540, 960, kTopRight, {485, 925, 50, 25}},
                      LayoutCase{"small portrait bottom strip", 540, 960, kBottomStrip, {10, 15, 520, 50}},
                      LayoutCase{"landscape centred", 1920, 1080, kCentred, {860, 490, 200, 100}},
                      LayoutCase{"landscape top right", 1920, 1080, kTopRight, {1810, 1010, 100, 50}},
                      LayoutCase{"landscape bottom strip", 1920, 1080, kBottomStrip, {20, 30, 1880, 100}},
                      LayoutCase{"landscape left column", 1920, 1080, kLeftColumn, {50, 50, 300, 980}},
                      LayoutCase{"large landscape centred", 3840, 2160, kCentred, {1720, 980, 400, 200}},
                      LayoutCase{"large landscape top right", 3840, 2160, kTopRight, {3620, 2020, 200, 100}}));

TEST_F(UiTest, LayoutFollowsTheScreenAndNestedParents) {
    GameObject& canvas = AddCanvas();
    // A bar 200 high along the top edge. Its top right corner is the screen's, so the badge lands
    // where it would directly under the canvas.
    GameObject& bar = AddRect(canvas, "Bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}});
    const RectTransform& badge = *AddRect(bar, "Badge", kTopRight).GetComponent<RectTransform>();
    ExpectRect(badge.screenRect(), {970, 1850, 100, 50}, "portrait");

    Screen::SetSize(1920, 1080);
    Run(1);
    ExpectRect(badge.screenRect(), {1810, 1010, 100, 50}, "landscape");
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -20));
}

// The canvas skips its fit while nothing it fits for has changed; each of these must bring it back.
TEST_F(UiTest, TheCanvasFitsAgainWhenItsTransformSettingsOrScreenChange) {
    GameObject& canvas = AddCanvas();
    const RectTransform& badge = *AddRect(canvas, "Badge", kTopRight).GetComponent<RectTransform>();
    // The canvas owns its transform: the fit in the next frame replaces both values, and the badge
    // is back where an untouched canvas would put it.
    canvas.transform().SetPosition({0, 0, 0});
    canvas.transform().SetLocalScale(Vector3{3.0f});
    Run(1);
    ExpectRect(badge.screenRect(), {970, 1850, 100, 50}, "moved and scaled by hand");

    // Half the reference size doubles the scale: the badge is 200 x 100 and its margins 20 and 40,
    // so it starts at 1080 - 20 - 200 = 860 and 1920 - 40 - 100 = 1780.
    canvas.GetComponent<Canvas>()->SetReferenceResolution({540, 960});
    ExpectRect(badge.screenRect(), {860, 1780, 200, 100}, "half the reference size");
    Screen::SetSize(540, 960);
    Run(1);
    ExpectRect(badge.screenRect(), {430, 890, 100, 50}, "a smaller screen");
}

// A fresh rectangle is empty and centred, so a template may lay out children before their
// parent has its canvas or its size.
TEST_F(UiTest, ChildrenLaidOutBeforeTheirCanvasLandInPlace) {
    GameObject* root = nullptr;
    {
        Scene::BuildScope build(scene);
        root = &scene.CreateObject("Canvas");
        // Inset by 50 on each side, so its top right corner is (1030, 1870) and the badge in it
        // starts at (920, 1800).
        GameObject& panel = AddRect(*root, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0}});
        AddRect(panel, "Corner", kTopRight);
        // Added last on purpose, after the rectangles beneath it have been laid out without a
        // canvas.
        root->AddComponent<Canvas>();
    }
    const auto* corner = root->transform().Find("Panel")->Find("Corner")->gameObject().GetComponent<RectTransform>();
    ExpectRect(corner->screenRect(), {920, 1800, 100, 50});
}

TEST_F(UiTest, TheTransformMovesAndScalesTheRectangle) {
    GameObject& canvas = AddCanvas();
    GameObject& element = AddRect(canvas, "Element", kCentred);
    const RectTransform& rect = *element.GetComponent<RectTransform>();

    element.transform().SetLocalScale(Vector3{0.5f});
    ExpectRect(rect.screenRect(), {490, 935, 100, 50}, "scaled about the pivot");

    // The position is that of the pivot in screen pixels. Seen from the anchor in the middle, at
    // (540, 960), it is (100 - 540, 200 - 960) = (-440, -760).
    element.transform().SetPosition({100, 200, 0});
    ExpectRect(rect.screenRect(), {50, 175, 100, 50}, "moved in pixels");
    EXPECT_EQ(rect.anchoredPosition(), Vector2(-440, -760));
    EXPECT_TRUE(rect.ContainsScreenPoint({60, 180}));
    // The scaled element ends at x = 150; at its full width of 200 it would reach this point.
    EXPECT_FALSE(rect.ContainsScreenPoint({160, 180}));

    // A scale of zero leaves no area, so even the pivot's own point must miss.
    element.transform().SetLocalScale(Vector3{0.0f});
    EXPECT_FALSE(rect.ContainsScreenPoint({100, 200}));
}

// The screen rectangle is kept between calls: each thing it depends on must bring it up to date.
TEST_F(UiTest, TheScreenRectangleFollowsEverythingItDependsOn) {
    GameObject& canvas = AddCanvas();
    GameObject& left = AddRect(canvas, "Left", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject& right = AddRect(canvas, "Right", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject& badge = AddRect(left, "Badge", kTopRight);
    const RectTransform& rect = *badge.GetComponent<RectTransform>();
    ExpectRect(rect.screenRect(), {430, 1850, 100, 50}, "in the left half");

    // The left half shrinks around its centre at x = 270 to 440 wide and ends at 490, which takes
    // the badge from 430 to 380.
    left.GetComponent<RectTransform>()->SetSizeDelta({-100, 0});
    ExpectRect(rect.screenRect(), {380, 1850, 100, 50}, "the parent narrowed");
    // Read without running a frame, because the canvas's own fit would put the scale back.
    // Distances from the centre halve: 540 + (380 - 540) / 2 = 460.
    canvas.transform().SetLocalScale(Vector3{0.5f});
    ExpectRect(rect.screenRect(), {460, 1405, 50, 25}, "the canvas scaled");
    canvas.transform().SetLocalScale(Vector3{1.0f});
    // Its local place is kept: 210 px right of the new parent's centre, which is 270 px further right.
    badge.transform().SetParent(&right.transform(), false);
    ExpectRect(rect.screenRect(), {920, 1850, 100, 50}, "moved under the right half");
    // The pivot's point stays at (1020, 1900) and the rectangle now extends up and right from it.
    badge.GetComponent<RectTransform>()->SetPivot({0, 0});
    ExpectRect(rect.screenRect(), {1020, 1900, 100, 50}, "the pivot moved to the bottom-left corner");
    // What is kept is the anchored offset, by now (1020 - 1080, 1900 - 1920) = (-60, -20). From
    // the right half's centre at (810, 960) that gives (750, 940).
    badge.GetComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ExpectRect(rect.screenRect(), {750, 940, 100, 50}, "anchored to the parent's centre");

    const Placement fill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    GameObject& holder = AddRect(canvas, "Holder", fill);
    const RectTransform& child = *AddRect(holder, "Child", fill).GetComponent<RectTransform>();
    EXPECT_EQ(child.size(), Vector2(1080, 1920));
    // Only the component goes; the object stays as the child's parent. With no parent rectangle to
    // stretch over, the child is left with its own size of zero.
    scene.Destroy(*holder.GetComponent<RectTransform>());
    Run(1);
    EXPECT_EQ(child.size(), Vector2(0, 0)) << "the parent's rectangle destroyed";
}

struct ShapeCase {
    const char* name;
    Vector3 euler;
    Vector2 point;
    bool inside;
};

// The screen box of a turned element covers points the element does not: those must miss.
class TurnedShape : public UiTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TurnedShape, OnlyPointsOnTheElementItselfHitIt) {
    const ShapeCase& c = GetParam();
    GameObject& canvas = AddCanvas();
    GameObject& element = AddRect(canvas, "Element", kCentred);  // 200 x 100 around (540, 960)
    element.transform().SetLocalEulerAngles(c.euler);
    EXPECT_EQ(element.GetComponent<RectTransform>()->ContainsScreenPoint(c.point), c.inside) << c.name;
}

// Points are judged in the element's own plane. Turned by 45 degrees, (445, 1055) is (-95, 95)
// from the centre and turns back to about (0, 134), beyond the half height of 50. Tilted by 60
// degrees the half width shows as 100 * 0.5 = 50, so 45 away hits and 60 away misses. Edge on,
// nothing is left to hit.
INSTANTIATE_TEST_SUITE_P(
    Points, TurnedShape,
    ::testing::Values(ShapeCase{"flat, inside its corner", {0, 0, 0}, {441, 911}, true},
                      ShapeCase{"flat, past its edge", {0, 0, 0}, {541, 1011}, false},
                      ShapeCase{"turned 45, the box's corner", {0, 0, 45}, {445, 1055}, false},
                      ShapeCase{"turned 45, inside near its tip", {0, 0, 45}, {600, 1010}, true},
                      ShapeCase{"turned 90, along what was its width", {0, 0, 90}, {620, 960}, false},
                      ShapeCase{"turned 90, along what was its height", {0, 0, 90}, {540, 1050}, true},
                      ShapeCase{"tilted 60 about y, half as wide", {0, 60, 0}, {585, 960}, true},
                      ShapeCase{"tilted 60 about y, beyond the half", {0, 60, 0}, {600, 960}, false},
                      ShapeCase{"edge on", {0, 90, 0}, {540, 960}, false}));

}  // namespace
}  // namespace engine::testing
