/*
 * Paints two still scenes onto a Canvas, a cottage in its garden and a tiered cake on a table, out
 * of plain shapes and gradients. Both functions work from back to front, since a later fill covers
 * an earlier one, so the order of the statements is part of the picture. Coordinates run from 0 to
 * 1 with y growing upwards: ground and table sit near 0, sky and bunting near 1. Scattered details
 * take their numbers in turn from a Scatter built with a constant, so an added or removed draw
 * shifts those that follow.
 */
#include <cmath>

#include "game/mosaic/art/Pictures.h"
#include "game/mosaic/art/Scenery.h"

namespace Korvane::MosaicArt {

// Goes from the sky through the hills and trees to the house, then to the path, fence and flowers,
// which have to come after the house because they lie in front of it.
void PaintCottage(Canvas& c) {
    c.Background(Brush::Vertical(0.4f, Hex(0xe6f7ff), 1.0f, Hex(0x6ec2f0)));
    const Vector2 sun{0.14f, 0.86f};
    c.Glow(sun, 0.2f, Hex(0xfff4b0, 0.9f));
    c.Fill(Circle(sun, 0.065f), Hex(0xffe066));
    Cloud(c, {0.5f, 0.88f}, 0.24f, Hex(0xffffff), Hex(0xcde4f4));
    Cloud(c, {0.88f, 0.78f}, 0.18f, Hex(0xffffff), Hex(0xcde4f4));
    c.Fill(Below(Rolling(0.5f, 0.05f, 5.0f, 1.0f), 0.58f), Hex(0xa6d88a));
    c.Fill(Below(Rolling(0.4f, 0.03f, 7.0f, 2.5f), 0.46f), Hex(0x86c870));
    c.Fill(Band(0.0f, 0.36f), Brush::Vertical(0.0f, Hex(0x5aa84a), 0.36f, Hex(0x7cc462)));

    RoundTree(c, {0.86f, 0.22f}, 0.46f, Hex(0x58a84c), Hex(0x7a5232));
    for (const Vector2 apple : {Vector2{0.8f, 0.58f}, Vector2{0.9f, 0.52f}, Vector2{0.94f, 0.62f}, Vector2{0.84f, 0.48f}})
        c.Fill(Circle(apple, 0.013f), Hex(0xe8402e));
    PineTree(c, {0.06f, 0.34f}, 0.3f, Hex(0x2f7a4a), Hex(0x3f9a5a));

    // The cottage.
    const Vector2 min{0.2f, 0.26f};
    // The two corners of the front wall. The roof and the foot of the door and path are derived
    // from them, but the windows, chimney and door top are plain numbers, so moving the house
    // means changing those as well.
    const Vector2 max{0.66f, 0.54f};
    c.Fill(Ellipse({0.45f, 0.26f}, {0.3f, 0.03f}), Hex(0x2a5a2a, 0.35f));
    c.Fill(Box(min, max), Brush::Gradient({min.x, 0.0f}, Hex(0xfff2d6), {max.x, 0.0f}, Hex(0xe8d2ae)));
    const Area roof = Grown(Polygon({{min.x - 0.05f, max.y}, {max.x + 0.05f, max.y}, {max.x - 0.05f, 0.74f},
                                     {min.x + 0.05f, 0.74f}}),
                            0.008f);
    c.Fill(roof, Brush::Vertical(max.y, Hex(0xb8402e), 0.74f, Hex(0xe0604a)));
    for (int row = 0; row < 4; ++row) {
        // The lines land at y 0.585, 0.633, 0.681 and 0.729. The last one reaches 0.733, just
        // under the ridge at 0.74, so a fifth row would not fit.
        const float y = max.y + 0.045f + static_cast<float>(row) * 0.048f;
        c.Fill(Intersect(roof, Band(y - 0.004f, y + 0.004f)), Hex(0x8a2e22, 0.6f));
    }
    c.Fill(Box({0.53f, 0.66f}, {0.58f, 0.79f}), Hex(0x9a4a3a));
    c.Fill(Box({0.52f, 0.785f}, {0.59f, 0.805f}), Hex(0x6a3028));
    for (int i = 0; i < 3; ++i)
        c.Fill(Circle({0.57f + static_cast<float>(i) * 0.03f, 0.84f + static_cast<float>(i) * 0.04f}, 0.018f + 0.008f * static_cast<float>(i)),
               Hex(0xffffff, 0.7f - 0.15f * static_cast<float>(i)));
    // Door, windows with shutters and flower boxes.
    c.Fill(Box({0.4f, min.y}, {0.48f, 0.42f}, 0.03f), Hex(0x7a4a2a));
    c.Fill(Box({0.41f, min.y}, {0.47f, 0.41f}, 0.025f), Hex(0x9a623a));
    c.Fill(Circle({0.46f, 0.33f}, 0.006f), Hex(0xffd23a));
    // x is the centre of a window. The shutters end 0.081 from it, which puts the outer ones at
    // 0.199 and 0.661, level with the wall edges at 0.2 and 0.66; a wider shutter would stick out
    // past the house.
    for (const float x : {0.28f, 0.58f}) {
        c.Fill(Box({x - 0.045f, 0.38f}, {x + 0.045f, 0.47f}, 0.006f), Hex(0xffffff));
        c.Fill(Box({x - 0.037f, 0.388f}, {x + 0.037f, 0.462f}), Brush::Vertical(0.39f, Hex(0x6ab0e0), 0.46f, Hex(0xbfe6ff)));
        c.Fill(Line({x, 0.388f}, {x, 0.462f}, 0.006f), Hex(0xffffff));
        c.Fill(Line({x - 0.037f, 0.425f}, {x + 0.037f, 0.425f}, 0.006f), Hex(0xffffff));
        for (const float side : {-0.065f, 0.065f}) c.Fill(Box({x + side - 0.016f, 0.38f}, {x + side + 0.016f, 0.47f}), Hex(0x3a8a5a));
        c.Fill(Box({x - 0.05f, 0.355f}, {x + 0.05f, 0.38f}), Hex(0x8a5a32));
        for (int k = 0; k < 4; ++k)
            c.Fill(Circle({x - 0.036f + static_cast<float>(k) * 0.024f, 0.385f}, 0.012f), k % 2 == 0 ? Hex(0xff5a7a) : Hex(0xffd23a));
    }
    c.Fill(Circle({0.43f, 0.64f}, 0.03f), Hex(0xfff2d6));
    c.Fill(Circle({0.43f, 0.64f}, 0.022f), Hex(0x6ab0e0));

    // Path, fence and garden.
    c.Fill(Polygon({{0.4f, min.y}, {0.48f, min.y}, {0.6f, 0.0f}, {0.3f, 0.0f}}), Hex(0xe6cf9a));
    for (int i = 0; i < 5; ++i) {
        // t goes from 0 to 0.8. The stones step down from y 0.23 to 0.07 while their half-width
        // grows from 0.03 to 0.054, which makes the lower ones look closer.
        const float t = static_cast<float>(i) / 5.0f;
        c.Fill(Ellipse({0.44f + t * 0.01f, min.y - 0.03f - t * 0.2f}, {0.03f + t * 0.03f, 0.012f + t * 0.008f}), Hex(0xc8b07a));
    }
    c.Fill(Box({0.0f, 0.14f}, {0.32f, 0.155f}), Hex(0xffffff));
    c.Fill(Box({0.58f, 0.14f}, {1.0f, 0.155f}), Hex(0xffffff));
    for (int i = 0; i < 14; ++i) {
        const float x = 0.02f + static_cast<float>(i) * 0.072f;
        // Leaves the gateway open: the pickets at 0.308 to 0.596, i from 4 to 8, are dropped and
        // nine of the fourteen remain.
        if (x > 0.3f && x < 0.6f) continue;
        c.Fill(Polygon({{x - 0.016f, 0.06f}, {x + 0.016f, 0.06f}, {x + 0.016f, 0.2f}, {x, 0.22f}, {x - 0.016f, 0.2f}}), Hex(0xffffff));
        c.Fill(Box({x + 0.006f, 0.06f}, {x + 0.016f, 0.2f}), Hex(0xd0dce4));
    }
    Scatter scatter(19);
    for (int i = 0; i < 26; ++i) {
        const Vector2 at{scatter.Next(), scatter.Next(0.01f, 0.11f)};
        // Keeps the path free of flowers. The test comes after both draws, so a dropped flower
        // still uses up its two numbers and its turn in the colours; 26 is therefore an upper
        // limit.
        if (at.x > 0.3f && at.x < 0.6f) continue;
        const Color petals = i % 4 == 0 ? Hex(0xffffff) : (i % 4 == 1 ? Hex(0xff6a8a) : (i % 4 == 2 ? Hex(0xffd23a) : Hex(0xb07ae8)));
        Flower(c, at, 0.022f, petals, Hex(0xf6a21e));
    }
    for (const Vector2 bush : {Vector2{0.17f, 0.27f}, Vector2{0.7f, 0.27f}})
        c.Fill(Union(Circle(bush, 0.04f), Circle(bush + Vector2{0.035f, -0.01f}, 0.03f)), Hex(0x3f8f3f));
    // A butterfly.
    for (const float side : {-1.0f, 1.0f})
        c.Fill(Ellipse({0.72f + side * 0.015f, 0.68f}, {0.014f, 0.022f}, side * 30.0f), Hex(0xff9a2a));
}

// Sets up the wall, bunting and table first, then the things beside the cake, the plate, the
// tiers, the fruit and last the candle. The lambdas tier and strawberry paint straight to the
// canvas, so the place where they are called decides what they cover.
void PaintCake(Canvas& c) {
    c.Background(Brush::Vertical(0.3f, Hex(0xffd6e2), 1.0f, Hex(0xffeef2)));
    Scatter scatter(29);
    for (int stripe = 0; stripe < 8; ++stripe) {
        const float x = static_cast<float>(stripe) * 0.125f + 0.03f;
        c.Fill(Box({x, 0.3f}, {x + 0.035f, 1.0f}), Hex(0xffffff, 0.3f));
    }
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 9; ++col)
            c.Fill(Circle({static_cast<float>(col) * 0.125f + (row % 2) * 0.0625f, 0.32f + static_cast<float>(row) * 0.09f}, 0.012f),
                   Hex(0xffffff, 0.6f));
    // Bunting across the top.
    c.Fill(Area{[](Vector2 p) { return std::abs(p.y - (0.93f - 0.08f * std::sin(p.x * 3.14159f))) - 0.003f; }, {0.0f, 0.84f}, {1.0f, 0.95f}},
           Hex(0x9a6a5a));
    const Color flags[] = {Hex(0xff5a7a), Hex(0xffd23a), Hex(0x5ac8e8), Hex(0x7ad06a)};
    for (int i = 0; i < 10; ++i) {  // spaced to leave the candle's flame clear in the middle
        const float x = 0.005f + static_cast<float>(i) * 0.11f;
        // Repeats the curve of the string above so that the flags hang from it; the two formulas
        // have to change together.
        const float y = 0.93f - 0.08f * std::sin(x * 3.14159f);
        c.Fill(Grown(Polygon({{x - 0.035f, y}, {x + 0.035f, y}, {x, y - 0.09f}}), 0.004f), flags[i % 4]);
    }

    // The table cloth, checked.
    c.Fill(Band(0.0f, 0.3f), Hex(0xffffff));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 10; ++col)
            if ((row + col) % 2 == 0)
                c.Fill(Box({static_cast<float>(col) * 0.1f, static_cast<float>(row) * 0.06f},
                           {static_cast<float>(col + 1) * 0.1f, static_cast<float>(row + 1) * 0.06f}),
                       Hex(0xf25a6a, 0.85f));
    c.Fill(Band(0.285f, 0.3f), Hex(0xd84050, 0.6f));

    // A vase of flowers on the left, presents and a party balloon on the right.
    for (const Vector3 stem : {Vector3{0.04f, 0.56f, 0.0f}, Vector3{0.085f, 0.62f, 1.0f}, Vector3{0.13f, 0.54f, 2.0f}}) {
        c.Fill(Line({0.075f, 0.38f}, {stem.x, stem.y}, 0.006f), Hex(0x3a8a3a));
        // The z of a stem is not a depth but an index into flags, so it has to stay a whole number
        // from 0 to 3.
        Flower(c, {stem.x, stem.y}, 0.032f, flags[static_cast<int>(stem.z)], Hex(0xffe08a));
    }
    c.Fill(Ellipse({0.06f, 0.47f}, {0.03f, 0.01f}, 40.0f), Hex(0x3a8a3a));
    c.Fill(Box({0.055f, 0.36f}, {0.095f, 0.42f}, 0.008f), Hex(0x4a8ad8));
    c.Fill(Ellipse({0.075f, 0.33f}, {0.05f, 0.055f}), Brush::Gradient({0.03f, 0.35f}, Hex(0x8ac4ff), {0.12f, 0.3f}, Hex(0x3a6ac8)));
    c.Fill(Line({0.93f, 0.48f}, {0.92f, 0.6f}, 0.004f), Hex(0x9a6a5a));
    c.Fill(Ellipse({0.92f, 0.65f}, {0.045f, 0.056f}), Brush::Gradient({0.89f, 0.69f}, Hex(0xff8a9a), {0.95f, 0.6f}, Hex(0xe0304a)));
    c.Fill(Ellipse({0.905f, 0.67f}, {0.01f, 0.018f}, -20.0f), Hex(0xffffff, 0.6f));
    c.Fill(Box({0.85f, 0.27f}, {0.99f, 0.4f}, 0.006f), Hex(0x4ac0b0));
    c.Fill(Box({0.87f, 0.4f}, {0.97f, 0.47f}, 0.006f), Hex(0xff7a9a));
    c.Fill(Box({0.91f, 0.27f}, {0.93f, 0.47f}), Hex(0xffd23a));
    c.Fill(Box({0.85f, 0.325f}, {0.99f, 0.345f}), Hex(0xffd23a));
    for (const float side : {-1.0f, 1.0f}) c.Fill(Ellipse({0.92f + side * 0.022f, 0.485f}, {0.024f, 0.013f}, side * 25.0f), Hex(0xffd23a));

    c.Fill(Ellipse({0.5f, 0.22f}, {0.42f, 0.08f}), Hex(0x000000, 0.15f), 0.02f);
    c.Fill(Ellipse({0.5f, 0.23f}, {0.4f, 0.07f}), Hex(0xd8e6f0));
    c.Fill(Ellipse({0.5f, 0.24f}, {0.36f, 0.055f}), Hex(0xffffff));

    // Paints one tier as a cylinder seen from a little above: half is half its width, and foot and
    // top are ellipses 0.18 times as high as they are wide. For half 0.3 that is a curve 0.054
    // deep. The icing has to follow the sides, and the sprinkles the icing.
    const auto tier = [&](float bottom, float top, float half) {
        const Area side = Union(Box({0.5f - half, bottom}, {0.5f + half, top}), Ellipse({0.5f, bottom}, {half, half * 0.18f}));
        c.Fill(side, Brush::Gradient({0.5f - half, 0.0f}, Hex(0xfbe2b8), {0.5f + half, 0.0f}, Hex(0xe8bc86)));
        const float mid = (bottom + top) * 0.5f;
        c.Fill(Intersect(side, Band(mid - 0.015f, mid + 0.015f)), Hex(0xff7a9a));
        for (int k = 0; k <= 12; ++k) {  // piped cream along the foot of the tier
            const float x = 0.5f - half + static_cast<float>(k) * half / 6.0f;
            // t runs from -1 at the left edge to 1 at the right, and the cream follows the lower
            // ellipse. Rounding can push t * t slightly above 1 at the ends, so max keeps a
            // negative number out of the square root, which would give NaN.
            const float t = (x - 0.5f) / half;
            c.Fill(Circle({x, bottom - half * 0.18f * std::sqrt(std::max(0.0f, 1.0f - t * t)) + 0.012f}, 0.014f), Hex(0xfff8f4));
        }
        for (int k = 0; k < 5; ++k) {  // and hearts round the side
            const Vector2 at{0.5f - half * 0.8f + static_cast<float>(k) * half * 0.4f, bottom + (mid - bottom) * 0.5f};
            c.Fill(Union(Union(Circle(at + Vector2{-0.007f, 0.004f}, 0.009f), Circle(at + Vector2{0.007f, 0.004f}, 0.009f)),
                         Polygon({at + Vector2{-0.0155f, 0.0f}, at + Vector2{0.0155f, 0.0f}, at + Vector2{0.0f, -0.017f}})),
                   Hex(0xff7a9a));
        }
        c.Fill(Ellipse({0.5f, top}, {half, half * 0.18f}), Hex(0xfff8f4));
        for (int k = 0; k < 9; ++k) {
            const float x = 0.5f - half + static_cast<float>(k) * half / 4.0f;
            // The drips are 0.025 to 0.045 long. The length comes from the index and not from
            // scatter, so both tiers get the same pattern.
            const float drop = 0.025f + 0.02f * std::abs(std::sin(static_cast<float>(k) * 1.9f));
            c.Fill(Union(Line({x, top - 0.01f}, {x, top - drop}, 0.03f), Circle({x, top - drop}, 0.015f)), Hex(0xfff8f4));
        }
        for (int k = 0; k < 14; ++k) {
            const Vector2 at{0.5f + scatter.Next(-half * 0.85f, half * 0.85f), top + scatter.Next(-half * 0.1f, half * 0.1f)};
            c.Fill(Line(at, at + Vector2{0.012f, 0.006f}, 0.006f), flags[k % 4]);
        }
    };
    // Lower tier first: the foot of the upper one reaches down to 0.464 and has to cover the icing
    // there. Both tiers draw their sprinkles from scatter, so swapping the calls would change
    // those too.
    tier(0.24f, 0.46f, 0.3f);
    tier(0.5f, 0.64f, 0.2f);

    // Lays everything out in multiples of size around at, so the fruit can be scaled freely.
    // Growing the triangle by 0.3 of the size rounds its corners.
    const auto strawberry = [&](Vector2 at, float size) {
        c.Fill(Grown(Polygon({at + Vector2{-size * 0.5f, size * 0.2f}, at + Vector2{size * 0.5f, size * 0.2f}, at + Vector2{0.0f, -size * 0.75f}}),
                     size * 0.3f),
               Brush::Gradient(at + Vector2{-size * 0.4f, size * 0.3f}, Hex(0xff5a5a), at + Vector2{size * 0.4f, -size * 0.6f}, Hex(0xc41e2e)));
        for (const Vector2 seed : {Vector2{-0.25f, 0.0f}, Vector2{0.2f, 0.05f}, Vector2{0.0f, -0.3f}, Vector2{-0.1f, 0.25f}, Vector2{0.3f, -0.25f}})
            c.Fill(Ellipse(at + seed * size, {size * 0.05f, size * 0.08f}), Hex(0xffe08a));
        for (const float angle : {60.0f, 90.0f, 120.0f})
            c.Fill(Ellipse(at + Vector2{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))} * size * 0.42f,
                           {size * 0.25f, size * 0.09f}, angle),
                   Hex(0x3aa84a));
    };
    for (const Vector2 at : {Vector2{0.42f, 0.67f}, Vector2{0.58f, 0.67f}, Vector2{0.5f, 0.66f}}) strawberry(at, 0.06f);
    for (const Vector2 at : {Vector2{0.25f, 0.48f}, Vector2{0.75f, 0.48f}, Vector2{0.36f, 0.5f}, Vector2{0.64f, 0.5f}}) strawberry(at, 0.05f);
    for (const Vector2 at : {Vector2{0.14f, 0.23f}, Vector2{0.86f, 0.23f}, Vector2{0.8f, 0.18f}}) strawberry(at, 0.055f);

    // A candle.
    c.Fill(Box({0.49f, 0.7f}, {0.51f, 0.8f}, 0.004f), Hex(0x6ac8f0));
    for (int k = 0; k < 3; ++k)
        c.Fill(Line({0.49f, 0.71f + 0.03f * static_cast<float>(k)}, {0.51f, 0.725f + 0.03f * static_cast<float>(k)}, 0.006f), Hex(0xffffff));
    c.Glow({0.5f, 0.83f}, 0.08f, Hex(0xffd86a, 0.8f));
    c.Fill(Ellipse({0.5f, 0.83f}, {0.012f, 0.025f}), Hex(0xffa21e));
    c.Fill(Ellipse({0.5f, 0.825f}, {0.006f, 0.013f}), Hex(0xfff2a0));
}

}  // namespace Korvane::MosaicArt
