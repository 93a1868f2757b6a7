/*
 * Draws a small canvas into a UiDrawList and checks the resulting triangles, with no window or
 * pixels involved. The fixture places one image at a known rectangle, Draw collects the scene's
 * triangles, and Cover reduces them to an area and bounds that can be compared with figures worked
 * out by hand. Vertex counts, colours and textures are read from the list directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/CanvasDrawing.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// The covered screen area and the bounds of what was drawn.
struct Coverage {
    float area = 0.0f;
    // The bounds start inside out so that the first vertex sets both; an empty list leaves them
    // that way.
    Vector2 min{1e9f};
    Vector2 max{-1e9f};
};

Coverage Cover(const UiDrawList& list) {
    Coverage c;
    const auto& v = list.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
        // Half the cross product of two edges is the triangle's area, and abs makes the winding
        // irrelevant. Overlapping triangles count twice, so a total that matches the rectangle
        // also speaks against pieces drawn over each other.
        c.area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    for (const UiVertex& vertex : v) {
        c.min = glm::min(c.min, vertex.position);
        c.max = glm::max(c.max, vertex.position);
    }
    return c;
}

class CanvasDrawingTest : public testing::UiTest {
protected:
    // Members are initialised in the order they are declared, and each one needs the one before:
    // canvas, element, image.
    GameObject& canvas = AddCanvas();
    // 400 x 200 pixels with its lower-left corner at (100, 300).
    GameObject& element = AddRect(canvas, "Element", {Vector2{0.0f}, Vector2{0.0f}, Vector2{0.0f}, {400.0f, 200.0f}, {100.0f, 300.0f}});
    Image& image = element.AddComponent<Image>();

    UiDrawList Draw() {
        UiDrawList list;
        DrawCanvases(scene, list);
        return list;
    }
};

// Screen coordinates with y pointing up, so the whole element spans (100, 300) to (500, 500) and
// its centre is (300, 400).
struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    Vector2 min, max;  // the bounds the drawn part must have
};

class FillTest : public CanvasDrawingTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, AQuarterFillCoversAQuarterFromItsOrigin) {
    const FillCase& c = GetParam();
    image.SetSprite(std::string(Sprites::kCircle));
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(0.25f);
    const Coverage cover = Cover(Draw());
    // A quarter of 80 000 square pixels is 20 000 for every method; the bounds below tell which
    // quarter was drawn.
    EXPECT_NEAR(cover.area, 400.0f * 200.0f * 0.25f, 1.0f);
    EXPECT_NEAR(cover.min.x, c.min.x, 0.01f);
    EXPECT_NEAR(cover.min.y, c.min.y, 0.01f);
    EXPECT_NEAR(cover.max.x, c.max.x, 0.01f);
    EXPECT_NEAR(cover.max.y, c.max.y, 0.01f);
}

// A quarter of the width is 100 pixels, so a horizontal fill covers x from 100 to 200, or 400 to
// 500 from the other end. A quarter of the height is 50, giving y from 300 to 350, or 450 to 500.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, true, {100, 300}, {200, 500}},
                      FillCase{FillMethod::Horizontal, 1, true, {400, 300}, {500, 500}},
                      FillCase{FillMethod::Vertical, 0, true, {100, 300}, {500, 350}},
                      FillCase{FillMethod::Vertical, 1, true, {100, 450}, {500, 500}},
                      // From the top, a quarter turn clockwise ends on the right: the top-right quarter.
                      FillCase{FillMethod::Radial360, 2, true, {300, 400}, {500, 500}},
                      FillCase{FillMethod::Radial360, 2, false, {100, 400}, {300, 500}},
                      FillCase{FillMethod::Radial360, 0, true, {100, 300}, {300, 400}}));

TEST_F(CanvasDrawingTest, BorderedSpritesKeepTheirCornersAndAFillCutsTheSlices) {
    image.SetSprite(std::string(Sprites::kRoundedPanel));
    UiDrawList full = Draw();
    // The borders cut the panel into three columns by three rows, each piece being two triangles:
    // 54 vertices.
    EXPECT_EQ(full.vertices().size(), 9u * 6u);
    const float border = Sprites::Find(Sprites::kRoundedPanel)->border.x;
    const UiVertex& corner = full.vertices()[1];  // bottom-right of the bottom-left piece
    EXPECT_NEAR(corner.position.x - 100.0f, border, 1e-3f);
    EXPECT_NEAR(Cover(full).area, 400.0f * 200.0f, 1.0f);

    image.SetFillAmount(0.05f);  // 20 pixels: inside the left column of slices
    const UiDrawList cut = Draw();
    // Only the left column's three pieces remain, cut at x = 100 + 20.
    EXPECT_EQ(cut.vertices().size(), 3u * 6u);
    EXPECT_NEAR(Cover(cut).max.x, 120.0f, 1e-3f);
}

TEST_F(CanvasDrawingTest, GroupAlphaAndTintReachEveryVertexAndInvisibleThingsAreSkipped) {
    image.SetColor(Color{1.0f, 0.5f, 0.0f, 0.8f});
    image.SetTint(Color{0.5f, 1.0f, 1.0f, 1.0f});
    element.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    const UiDrawList list = Draw();
    ASSERT_FALSE(list.vertices().empty());
    // Colour, tint and group alpha multiply: red 1.0 x 0.5, green 0.5 x 1.0, alpha 0.8 x 1.0 x 0.5
    // = 0.4.
    for (const UiVertex& v : list.vertices()) EXPECT_EQ(v.color, (Color{0.5f, 0.5f, 0.0f, 0.4f}));
    // No sprite was set, so the image falls back to the white one.
    EXPECT_EQ(list.commands().front().texture, Sprites::Find(Sprites::kWhite)->texture.get());

    image.SetFillAmount(0.0f);
    EXPECT_TRUE(Draw().vertices().empty());
}

TEST_F(CanvasDrawingTest, LabelsDrawDistanceFieldGlyphsInsideTheirRectangle) {
    // The image shares the canvas, and its vertices would upset the counts below.
    image.SetEnabled(false);
    auto& label = AddRect(canvas, "Label", {Vector2{0.0f}, Vector2{0.0f}, Vector2{0.0f}, {400.0f, 200.0f}, {100.0f, 300.0f}})
                      .AddComponent<Label>();
    label.SetText("Score <color=#FF0000>12</color>");
    label.SetFontSize(60.0f);
    const UiDrawList list = Draw();
    ASSERT_EQ(list.vertices().size(), 7u * 6u);  // seven glyphs; the space has none
    EXPECT_TRUE(list.vertices().front().text);
    // The last glyph is the 2 inside the colour tag; the tags themselves draw nothing.
    EXPECT_EQ(list.vertices().back().color, (Color{1, 0, 0, 1}));
    const Coverage cover = Cover(list);
    EXPECT_NEAR((cover.min.x + cover.max.x) * 0.5f, 300.0f, 10.0f);  // centred
    EXPECT_GT(cover.min.y, 300.0f);
    EXPECT_LT(cover.max.y, 500.0f);
}

}  // namespace
}  // namespace engine
