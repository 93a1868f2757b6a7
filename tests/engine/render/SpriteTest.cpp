/*
 * Checks how shapes are painted into a Pixmap and how the result is served as a sprite and its
 * texture. Sprites and Textures are shared static registries, so the first test clears the sprites
 * before it looks one up, and the later ones register under names of their own. Colours are read
 * back in two ways: as floats through At on the pixmap, or as bytes from the pixels of the
 * registered texture.
 */
#include <gtest/gtest.h>

#include "engine/render/Pixmap.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Pixels lie row after row with four bytes each, alpha last. In a texture 32 wide, the alpha of
// (1, 1) is byte (1 * 32 + 1) * 4 + 3 = 135.
std::uint8_t AlphaAt(const Texture& t, int x, int y) {
    return t.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4 + 3];
}

TEST(SpriteTest, BuiltInsArePaintedOnFirstUseAndKept) {
    Sprites::Clear();
    const auto circle = Sprites::Find(Sprites::kCircle);
    ASSERT_NE(circle, nullptr);
    // The same pointer must come back, so a second lookup neither repaints nor makes a new sprite.
    EXPECT_EQ(Sprites::Find(Sprites::kCircle), circle);
    EXPECT_EQ(Textures::Find(Sprites::kCircle), circle->texture);
    const Texture& t = *circle->texture;
    EXPECT_EQ(AlphaAt(t, 64, 64), 255);  // inside
    EXPECT_EQ(AlphaAt(t, 1, 1), 0);      // the corner is outside
    const std::uint8_t edge = AlphaAt(t, 108, 108);  // the rim is anti-aliased
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    EXPECT_GT(Sprites::Find(Sprites::kRoundedPanel)->border.x, 0.0f);  // drawn sliced
    EXPECT_EQ(Sprites::Find("NoSuchSprite"), nullptr);
}

TEST(SpriteTest, APaintedSpriteIsPaintedOnItsFirstReadOnlyAsItsPixmapWouldBe) {
    int paints = 0;
    const auto paint = [&paints](Pixmap& p) {
        ++paints;
        p.FillCircle({16, 16}, 12.0f, Color{1.0f, 0.5f, 0.0f, 1.0f});
    };
    const auto sprite = Sprites::Register("TestLazyDisc", 32, 24, paint);
    EXPECT_EQ(paints, 0) << "nothing drew it yet";
    EXPECT_EQ(sprite->size(), (Vector2{32.0f, 24.0f}));
    EXPECT_EQ(sprite->texture->width(), 32);

    Pixmap eager(32, 24);
    // This direct call counts as a paint too, hence the reset below. Had size() or width() already
    // painted the lazy sprite, reading its pixels would add nothing and the final count would be 0
    // instead of 1.
    paint(eager);
    paints = 0;
    EXPECT_EQ(sprite->texture->pixels(), Sprites::Register("TestEagerDisc", eager)->texture->pixels());
    EXPECT_TRUE(sprite->texture->hasTransparency());
    EXPECT_EQ(paints, 1);
}

TEST(SpriteTest, PixmapRowsRunUpFromTheBottomAndBlendOver) {
    Pixmap pixmap(8, 8);
    pixmap.FillRoundedRect({0, 0}, {8, 4}, 0.0f, Color{1, 0, 0, 1});
    pixmap.FillRoundedRect({0, 0}, {8, 8}, 0.0f, Color{0, 0, 1, 0.5f});
    const Color low = pixmap.At(2, 1);
    const Color high = pixmap.At(2, 6);
    // Half-covering blue over opaque red leaves 0.5 * 1 = 0.5 of the red, and alpha 0.5 + 0.5 * 1
    // = 1.
    EXPECT_NEAR(low.r, 0.5f, 1e-5f);  // half blue over red
    EXPECT_FLOAT_EQ(low.a, 1.0f);
    EXPECT_NEAR(high.b, 1.0f, 1e-5f);  // over transparent: the colour itself, half covering
    EXPECT_FLOAT_EQ(high.a, 0.5f);

    auto sprite = Sprites::Register("TestBands", pixmap);
    EXPECT_EQ(AlphaAt(*sprite->texture, 0, 0), 255);  // row 0 of the texture is the bottom
    // On an 8 x 8 texture this gives the corners 2/8, 4/8 and (2 + 4)/8, (4 + 4)/8: uv() holds the
    // minimum, then the maximum, not a size.
    sprite->rect = {2.0f, 4.0f, 4.0f, 4.0f};
    EXPECT_EQ(sprite->uv(), (Vector4{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST(SpriteTest, ShapesCombineThroughTheirDistances) {
    Pixmap pixmap(32, 32);
    // A ring: a disc with a smaller disc cut out of it.
    pixmap.Fill([](Vector2 p) { return std::max(Sdf::Circle(p, {16, 16}, 15), -Sdf::Circle(p, {16, 16}, 8)); },
                Color{1.0f});
    // Negative distances are inside. At the centre the negated hole gives about +8, which wins the
    // max, so nothing is painted. About 12 away the two terms are -3 and -4, and the larger is
    // still inside.
    EXPECT_FLOAT_EQ(pixmap.At(16, 16).a, 0.0f);
    EXPECT_FLOAT_EQ(pixmap.At(16, 4).a, 1.0f);
    const std::vector<Vector2> triangle{{0, 0}, {32, 0}, {0, 32}};
    // The long side runs along x + y = 32: (4, 4) adds up to 8 and is inside, (30, 30) to 60 and
    // is beyond it.
    EXPECT_LT(Sdf::Polygon({4, 4}, triangle), 0.0f);
    EXPECT_GT(Sdf::Polygon({30, 30}, triangle), 0.0f);
}

TEST(SpriteTest, BoundedFillVisitsOnlyItsBoxAndShapesPaintAsOverTheWholeCanvas) {
    const auto disc = [](Vector2 p) { return Sdf::Circle(p, {16, 16}, 10); };
    const auto white = [](Vector2) { return Color{1.0f}; };
    Pixmap clipped(32, 32);
    clipped.Fill(disc, white, {0, 0}, {16, 32});  // the left half only
    EXPECT_FLOAT_EQ(clipped.At(10, 16).a, 1.0f);
    // Only 4 from the centre and so well inside the disc, but right of the box's edge at x = 16.
    EXPECT_FLOAT_EQ(clipped.At(20, 16).a, 0.0f);
    clipped.Fill(disc, white, {-1e30f, -1e30f}, {1e30f, 1e30f});  // a box beyond the canvas is clipped to it

    Pixmap whole(32, 32);
    whole.Fill(disc, white);
    Pixmap shape(32, 32);
    shape.FillCircle({16, 16}, 10, Color{1.0f});  // bounded by its own extent
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(shape.At(x, y), whole.At(x, y)) << x << "," << y;
            // The left half was filled twice, so a rim pixel of alpha 0.5 has blended over itself
            // to 0.75. Only whether a pixel is covered can be compared here, not its exact colour.
            EXPECT_EQ(clipped.At(x, y).a > 0.0f, whole.At(x, y).a > 0.0f) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace engine
