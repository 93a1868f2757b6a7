/*
 * Paints five scenic pictures by laying filled shapes on a Canvas from back to front, so a later
 * fill covers an earlier one and the order of the calls decides what stands in front. Positions
 * are fractions of the picture with y growing upwards: skies reach 1.0 and the ground starts at 0.
 * Sky, foam and rock shapes that more than one picture needs come from the helpers in the
 * anonymous namespace. The painters share no state; those with scattered details create their own
 * Scatter from a constant.
 */
#include <cmath>

#include "game/mosaic/art/Pictures.h"
#include "game/mosaic/art/Scenery.h"

namespace Korvane::MosaicArt {

namespace {
// Expects bottom < middle < 1. Both gradients use the same mid colour at middle, so the join does
// not show. The lower band runs 0.02 past each end: the upper band paints over the excess at
// middle, and the water or land drawn later covers the excess below the horizon.
void SkyBands(Canvas& canvas, float bottom, Color low, float middle, Color mid, Color high) {
    canvas.Fill(Band(bottom - 0.02f, middle + 0.02f), Brush::Vertical(bottom, low, middle, mid));
    canvas.Fill(Band(middle, 1.0f), Brush::Vertical(middle, mid, 1.0f, high));
}

// Crests of foam along a band of water.
void WaveCrests(Canvas& canvas, Scatter& scatter, int count, Vector2 min, Vector2 max, Color colour) {
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so x is drawn before y, and the width after both.
        // Reordering these draws changes the layout for a given seed.
        const Vector2 at{scatter.Next(min.x, max.x), scatter.Next(min.y, max.y)};
        // Crests shrink with height to suggest distance: the factor is 1.2 at min.y and about 0.6
        // at max.y, so widths run from 0.03-0.06 down to about 0.015-0.03. The 1e-3 keeps the
        // divisor above zero when min.y equals max.y.
        const float w = scatter.Next(0.025f, 0.05f) * (1.2f - (at.y - min.y) / (max.y - min.y + 1e-3f) * 0.6f);
        // Cutting a slightly smaller, lower ellipse out of the first leaves only a thin arc along
        // its top, about 0.21 w thick in the middle.
        canvas.Fill(Cut(Ellipse(at, {w, w * 0.35f}), Ellipse(at + Vector2{0.0f, -w * 0.16f}, {w * 0.95f, w * 0.3f})),
                    colour);
    }
}

// A flat-based, five-cornered boulder. The outline is grown by a quarter of the smaller radius, so
// it reaches past the given radii: {0.1, 0.06} adds 0.015 on each side.
void Rock(Canvas& canvas, Vector2 centre, Vector2 radii, Color body) {
    const Area rock = Grown(Polygon({{centre.x - radii.x, centre.y - radii.y},
                                     {centre.x + radii.x, centre.y - radii.y},
                                     {centre.x + radii.x * 0.8f, centre.y + radii.y * 0.5f},
                                     {centre.x + radii.x * 0.1f, centre.y + radii.y},
                                     {centre.x - radii.x * 0.7f, centre.y + radii.y * 0.7f}}),
                            std::min(radii.x, radii.y) * 0.25f);
    // Lit from the upper left: the body colour goes a quarter of the way to white there and 35
    // percent of the way to black at the lower right. The highlight that follows sits on the lit
    // side to match.
    canvas.Fill(rock, Brush::Gradient(centre + Vector2{-radii.x, radii.y}, Mix(body, Hex(0xffffff), 0.25f),
                                      centre + Vector2{radii.x, -radii.y}, Mix(body, Hex(0x000000), 0.35f)));
    canvas.Fill(Ellipse(centre + Vector2{-radii.x * 0.3f, radii.y * 0.45f}, {radii.x * 0.35f, radii.y * 0.15f}, 15.0f),
                Color{1.0f, 1.0f, 1.0f, 0.25f});
}
}  // namespace

void PaintSunsetLake(Canvas& c) {
    const float horizon = 0.42f;
    SkyBands(c, horizon, Hex(0xffc46b), 0.7f, Hex(0xf48a8f), Hex(0x5d4a9c));
    const Vector2 sun{0.5f, 0.52f};
    c.Glow(sun, 0.42f, Hex(0xfff0a0, 0.75f));
    // The disc spans 0.42 to 0.62, so it just rests on the horizon. The ranges painted next hide
    // its lowest part.
    c.Fill(Circle(sun, 0.1f), Brush::Vertical(0.44f, Hex(0xffa347), 0.62f, Hex(0xfff4c0)));
    Cloud(c, {0.2f, 0.84f}, 0.28f, Hex(0xffd3dc), Hex(0xc9689a));
    Cloud(c, {0.82f, 0.9f}, 0.24f, Hex(0xffd3dc), Hex(0xc9689a));
    Cloud(c, {0.76f, 0.68f}, 0.15f, Hex(0xffe2c4), Hex(0xe0808c));
    for (const Vector2 at : {Vector2{0.12f, 0.66f}, Vector2{0.2f, 0.71f}, Vector2{0.28f, 0.64f}, Vector2{0.62f, 0.8f}})
        Bird(c, at, 0.05f, Hex(0x4a3566));

    // The height passed to Below stays just above the tallest point of the curve, here 0.65 over
    // 0.63, and the other skylines do the same. Raise it along with a peak.
    c.Fill(Below(Profile({{0.0f, 0.55f}, {0.1f, 0.6f}, {0.22f, 0.52f}, {0.34f, 0.63f}, {0.44f, 0.46f}, {0.56f, 0.45f},
                          {0.68f, 0.6f}, {0.8f, 0.53f}, {0.92f, 0.62f}, {1.0f, 0.57f}}),
                 0.65f),
           Brush::Vertical(horizon, Hex(0xd18fae), 0.62f, Hex(0xa884c0)));
    // Kept as a function because the mountains, their snow and their reflection all need the same
    // outline. The reflection tests a water point at y against the ridge at 2 * horizon - y, so
    // the 0.74 peak mirrors to 0.84 - 0.74 = 0.10 and the 0.76 peak to 0.08. Both stay above the
    // 0.05 floor of the mirrored area; a peak over 0.79 would be cut off.
    const auto ridge = Profile({{0.0f, 0.46f}, {0.18f, 0.74f}, {0.36f, 0.47f}, {0.45f, 0.43f}, {0.6f, 0.43f},
                                {0.72f, 0.5f}, {0.86f, 0.76f}, {1.0f, 0.54f}});
    const Area mountains = Below(ridge, 0.78f);
    c.Fill(mountains, Brush::Gradient({0.2f, 0.75f}, Hex(0x8a6aae), {0.35f, 0.42f}, Hex(0x5b467f)));
    // Snow is the mountain shape minus what lies under a wavy line near 0.66, so only the two high
    // peaks turn white and the saddles stay bare.
    c.Fill(Cut(Below(ridge, 0.78f), Below(Rolling(0.66f, 0.012f, 60.0f, 0.5f), 0.7f)), Hex(0xfbe6ee));
    // Pines on the two shores frame the lake.
    c.Fill(Below(Profile({{0.0f, 0.5f}, {0.2f, 0.46f}, {0.34f, 0.42f}}), 0.52f), Hex(0x3a2d5c));
    c.Fill(Below(Profile({{0.7f, 0.42f}, {0.84f, 0.47f}, {1.0f, 0.5f}}), 0.52f), Hex(0x3a2d5c));
    for (const Vector2 at : {Vector2{0.03f, 0.47f}, Vector2{0.09f, 0.46f}, Vector2{0.15f, 0.45f}, Vector2{0.24f, 0.43f},
                             Vector2{0.8f, 0.44f}, Vector2{0.88f, 0.45f}, Vector2{0.95f, 0.46f}})
        PineTree(c, at, 0.13f + 0.03f * std::sin(at.x * 40.0f), Hex(0x2e2450), Hex(0x45376e));

    // Painted after the land so that it trims the feet of the mountains and shores to a straight
    // waterline at the horizon.
    c.Fill(Band(0.0f, horizon), Brush::Vertical(0.0f, Hex(0x4a3f86), horizon, Hex(0xf0a08e)));
    // The mountains mirrored, faint.
    c.Fill(Intersect(Band(0.0f, horizon),
                     Area{[ridge, horizon](Vector2 p) { return (2.0f * horizon - p.y) - ridge(p.x); }, {0.0f, 0.05f},
                          {1.0f, horizon}}),
           Hex(0x5b467f, 0.35f));
    // Sunlight on the water: seven bars centred under the sun, from y 0.395 down to 0.155,
    // narrowing from a half width of 0.13 to about 0.044. The width factor drops 0.11 per step and
    // would turn negative at i = 10, so ten bars is the limit without a new step.
    for (int i = 0; i < 7; ++i) {
        const float y = horizon - 0.025f - static_cast<float>(i) * 0.04f;
        const float half = 0.13f * (1.0f - static_cast<float>(i) * 0.11f);
        c.Fill(Box({sun.x - half, y - 0.008f}, {sun.x + half, y + 0.008f}, 0.008f), Hex(0xffe9a8, 0.85f));
    }
    Scatter scatter(11);
    Ripples(c, scatter, 26, {0.0f, 0.05f}, {0.95f, horizon - 0.03f}, Hex(0xffd0c0, 0.5f));

    // A rowing boat on the water.
    c.Fill(Ellipse({0.7f, 0.2f}, {0.1f, 0.012f}), Hex(0x2a2048, 0.35f));
    // Wider at the top than at the keel. The lighter rim painted next straddles its top edge at
    // 0.235.
    c.Fill(Polygon({{0.6f, 0.235f}, {0.8f, 0.235f}, {0.76f, 0.205f}, {0.64f, 0.205f}}), Hex(0x7a3b2e));
    c.Fill(Box({0.6f, 0.228f}, {0.8f, 0.238f}), Hex(0xc46a3c));
    c.Fill(Line({0.66f, 0.24f}, {0.62f, 0.3f}, 0.008f), Hex(0x5a2c22));

    // Reeds in the front left, rocks in the front right.
    for (int i = 0; i < 9; ++i) {
        const float x = 0.03f + static_cast<float>(i) * 0.03f;
        // The sine gives uneven heights without using up random draws: 0.16 for the first reed,
        // about 0.24 for the second and 0.18 for the third.
        const float top = 0.16f + 0.08f * std::abs(std::sin(static_cast<float>(i) * 1.7f));
        c.Fill(Line({x, 0.0f}, {x + 0.02f, top}, 0.008f), Hex(0x2f4a3a));
        // Every second reed carries a seed head, placed just below the tip and leaning with the
        // stalk.
        if (i % 2 == 0) c.Fill(Ellipse({x + 0.019f, top - 0.02f}, {0.009f, 0.028f}, -15.0f), Hex(0x7a4a2a));
        // The leaf angle cycles through 55, 65 and 75 degrees so neighbours do not look copied.
        c.Fill(Ellipse({x + 0.01f, 0.05f}, {0.035f, 0.008f}, 55.0f + static_cast<float>(i % 3) * 10.0f), Hex(0x3f6a45));
    }
    Rock(c, {0.88f, 0.06f}, {0.1f, 0.06f}, Hex(0x6a5a84));
    Rock(c, {0.74f, 0.04f}, {0.06f, 0.035f}, Hex(0x7a6a94));
}

// The sea goes down before the boat and the beams, and the rocks before the tower, whose foot at
// 0.29 overlaps them.
void PaintLighthouse(Canvas& c) {
    const float horizon = 0.4f;
    SkyBands(c, horizon, Hex(0xd6f1ff), 0.7f, Hex(0x9ad5f5), Hex(0x4b9be0));
    Cloud(c, {0.18f, 0.86f}, 0.26f, Hex(0xffffff), Hex(0xc4dff2));
    Cloud(c, {0.86f, 0.7f}, 0.2f, Hex(0xffffff), Hex(0xc4dff2));
    Cloud(c, {0.34f, 0.58f}, 0.16f, Hex(0xffffff), Hex(0xc4dff2));
    for (const Vector2 at : {Vector2{0.15f, 0.7f}, Vector2{0.24f, 0.75f}, Vector2{0.84f, 0.88f}, Vector2{0.07f, 0.6f},
                             Vector2{0.47f, 0.66f}})
        Bird(c, at, 0.06f, Hex(0x4a5a6e));
    // A far headland on the left.
    c.Fill(Below(Profile({{0.0f, 0.47f}, {0.12f, 0.46f}, {0.24f, 0.42f}, {0.3f, 0.38f}}), 0.5f), Hex(0x7fa6b8));

    c.Fill(Band(0.0f, horizon), Brush::Vertical(0.0f, Hex(0x135a8e), horizon, Hex(0x3cb0d8)));
    Scatter scatter(23);
    WaveCrests(c, scatter, 40, {0.0f, 0.03f}, {1.0f, horizon - 0.02f}, Hex(0xe8f8ff, 0.85f));
    // A small boat far out.
    c.Fill(Polygon({{0.12f, 0.33f}, {0.22f, 0.33f}, {0.2f, 0.31f}, {0.14f, 0.31f}}), Hex(0x8a3a2a));
    c.Fill(Polygon({{0.17f, 0.335f}, {0.17f, 0.4f}, {0.21f, 0.335f}}), Hex(0xfff6e8));

    // Beams first, so the tower stands in front of them.
    const Vector2 lamp{0.62f, 0.755f};
    // The gradient ends in the same yellow at zero alpha, so the beam fades out towards the
    // picture's edge without shifting in hue. The far end, y 0.77, is midway between the two outer
    // corners.
    c.Fill(Polygon({lamp, {0.0f, 0.88f}, {0.0f, 0.66f}}), Brush::Gradient(lamp, Hex(0xfff3a0, 0.7f), {0.0f, 0.77f}, Hex(0xfff3a0, 0.0f)));
    c.Fill(Polygon({lamp, {1.0f, 0.9f}, {1.0f, 0.72f}}), Brush::Gradient(lamp, Hex(0xfff3a0, 0.7f), {1.0f, 0.8f}, Hex(0xfff3a0, 0.0f)));
    c.Glow(lamp, 0.14f, Hex(0xfff6b0, 0.9f));

    // Rocks the tower stands on.
    c.Fill(Below(Profile({{0.3f, 0.0f}, {0.36f, 0.18f}, {0.46f, 0.27f}, {0.6f, 0.31f}, {0.78f, 0.28f},
                          {0.9f, 0.2f}, {1.0f, 0.16f}}),
                 0.32f),
           Brush::Gradient({0.5f, 0.3f}, Hex(0x8c8f98), {0.7f, 0.0f}, Hex(0x4a4d58)));
    Rock(c, {0.42f, 0.12f}, {0.1f, 0.08f}, Hex(0x7a7e8a));
    Rock(c, {0.82f, 0.12f}, {0.12f, 0.09f}, Hex(0x6e7280));
    Rock(c, {0.62f, 0.08f}, {0.1f, 0.07f}, Hex(0x858995));
    c.Fill(Ellipse({0.6f, 0.3f}, {0.14f, 0.025f}), Hex(0x6aa84a));  // a patch of grass at the foot

    // Tapers from 0.14 wide at the foot to 0.07 at the top. It is kept as an Area so the stripes
    // can be clipped to the sloping sides.
    const Area tower = Polygon({{0.55f, 0.29f}, {0.69f, 0.29f}, {0.655f, 0.71f}, {0.585f, 0.71f}});
    // Both ends of the gradient have the same y, so the shade changes only from left to right. Red
    // uses the same two points, which keeps the shadow lined up across white and red stripes.
    const Brush white = Brush::Gradient({0.56f, 0.0f}, Hex(0xffffff), {0.69f, 0.0f}, Hex(0xc9d2de));
    const Brush red = Brush::Gradient({0.56f, 0.0f}, Hex(0xf0443a), {0.69f, 0.0f}, Hex(0xa82424));
    c.Fill(tower, white);
    // Stripes start at 0.34, 0.47 and 0.60 and are 0.065 tall, half the step, so the white gaps
    // between them are equally tall. The last ends at 0.665, below the gallery at 0.71.
    for (int band = 0; band < 3; ++band) {
        const float y = 0.34f + static_cast<float>(band) * 0.13f;
        c.Fill(Intersect(tower, Box({0.5f, y}, {0.75f, y + 0.065f})), red);
    }
    c.Fill(Box({0.605f, 0.29f}, {0.635f, 0.34f}, 0.012f), Hex(0x3a3040));  // door
    c.Fill(Box({0.61f, 0.45f}, {0.63f, 0.48f}, 0.006f), Hex(0x2a3a58));
    c.Fill(Box({0.61f, 0.58f}, {0.63f, 0.61f}, 0.006f), Hex(0x2a3a58));
    c.Fill(Box({0.565f, 0.71f}, {0.675f, 0.728f}, 0.004f), Hex(0x30343e));  // gallery
    // The lamp room rests on the gallery's top edge at 0.728 and encloses the lamp point at 0.755
    // from which the beams start.
    c.Fill(Box({0.585f, 0.728f}, {0.655f, 0.785f}), Brush::Vertical(0.728f, Hex(0xfff1a0), 0.785f, Hex(0xffd24a)));
    for (const float x : {0.585f, 0.608f, 0.632f, 0.655f}) c.Fill(Line({x, 0.728f}, {x, 0.785f}, 0.005f), Hex(0x30343e));
    c.Fill(Polygon({{0.575f, 0.785f}, {0.665f, 0.785f}, {0.62f, 0.84f}}), red);
    c.Fill(Circle({0.62f, 0.845f}, 0.008f), Hex(0x30343e));
}

void PaintBalloon(Canvas& c) {
    // Starts at 0.3, below the dips of the far hills, so no gap opens between sky and land.
    c.Fill(Band(0.3f, 1.0f), Brush::Vertical(0.35f, Hex(0xe4f6ff), 1.0f, Hex(0x5fb7ee)));
    Cloud(c, {0.16f, 0.62f}, 0.22f, Hex(0xffffff), Hex(0xc8e2f4));
    Cloud(c, {0.84f, 0.84f}, 0.26f, Hex(0xffffff), Hex(0xc8e2f4));
    Cloud(c, {0.75f, 0.5f}, 0.14f, Hex(0xffffff), Hex(0xc8e2f4));

    // Small balloons far away.
    const auto small = [&](Vector2 at, float r, Color a, Color b) {
        // Sizes and offsets are multiples of r, so one shape serves for any scale. The taper
        // begins 0.4 r below the centre, where the circle is about 0.92 r wide to each side, so
        // its 0.9 r corners stay hidden inside.
        c.Fill(Union(Circle(at, r), Polygon({{at.x - r * 0.9f, at.y - r * 0.4f}, {at.x + r * 0.9f, at.y - r * 0.4f},
                                              {at.x + r * 0.3f, at.y - r * 1.4f}, {at.x - r * 0.3f, at.y - r * 1.4f}})),
               a);
        c.Fill(Intersect(Circle(at, r), Box({at.x - r * 0.3f, at.y - r}, {at.x + r * 0.3f, at.y + r})), b);
        c.Fill(Box({at.x - r * 0.22f, at.y - r * 1.75f}, {at.x + r * 0.22f, at.y - r * 1.5f}), Hex(0x8a5a32));
    };
    small({0.14f, 0.86f}, 0.045f, Hex(0x4a7ee8), Hex(0xffffff));
    small({0.88f, 0.6f}, 0.035f, Hex(0x3cbf7a), Hex(0xffd84a));

    // Patchwork fields, far to near.
    c.Fill(Below(Rolling(0.36f, 0.03f, 7.0f, 0.3f), 0.42f), Hex(0xa8d88e));
    c.Fill(Below(Rolling(0.28f, 0.035f, 5.0f, 2.0f), 0.34f), Hex(0x86c76c));
    // Repeats the numbers of the fill just above. Change both together, or the field patches will
    // no longer end at the hill's outline.
    const Area middle = Below(Rolling(0.28f, 0.035f, 5.0f, 2.0f), 0.34f);
    // The patches reach up to 0.4, higher than the hill, and are clipped to it. Their narrower
    // upper edges suggest distance.
    c.Fill(Intersect(middle, Polygon({{0.05f, 0.0f}, {0.3f, 0.0f}, {0.42f, 0.4f}, {0.22f, 0.4f}})), Hex(0xf2d36b));
    c.Fill(Intersect(middle, Polygon({{0.62f, 0.0f}, {0.86f, 0.0f}, {0.8f, 0.4f}, {0.66f, 0.4f}})), Hex(0xd6e47a));
    const Area front = Below(Rolling(0.16f, 0.03f, 4.0f, 4.0f), 0.2f);
    c.Fill(front, Brush::Vertical(0.0f, Hex(0x4a9a48), 0.18f, Hex(0x6cba58)));
    // Furrows are parallel slanted lines that run to 0.22, above the front hill, and are clipped
    // by it, so they end on its outline.
    for (int row = 0; row < 6; ++row) {
        const float x = 0.02f + static_cast<float>(row) * 0.06f;
        c.Fill(Intersect(front, Line({x, 0.0f}, {x + 0.14f, 0.22f}, 0.012f)), Hex(0x3c8440));
    }
    for (const Vector2 at : {Vector2{0.08f, 0.36f}, Vector2{0.5f, 0.31f}, Vector2{0.95f, 0.3f}, Vector2{0.58f, 0.18f}})
        RoundTree(c, at, 0.08f, Hex(0x4fa04a), Hex(0x6a4a2a));
    // Sheep grazing, and sunflowers along the lane.
    for (const Vector2 at : {Vector2{0.08f, 0.2f}, Vector2{0.17f, 0.23f}, Vector2{0.24f, 0.19f}, Vector2{0.9f, 0.08f}}) {
        c.Fill(Union(Ellipse(at, {0.028f, 0.018f}), Union(Circle(at + Vector2{-0.015f, 0.01f}, 0.013f), Circle(at + Vector2{0.014f, 0.011f}, 0.013f))),
               Hex(0xffffff));
        c.Fill(Ellipse(at + Vector2{0.03f, 0.004f}, {0.011f, 0.008f}, -20.0f), Hex(0x3a3036));
        // The legs start inside the body's outline, at 0.01 below its centre, so that they join
        // it.
        for (const float leg : {-0.014f, 0.012f}) c.Fill(Line(at + Vector2{leg, -0.01f}, at + Vector2{leg, -0.026f}, 0.005f), Hex(0x3a3036));
    }
    for (int i = 0; i < 5; ++i) {
        const Vector2 at{0.74f + static_cast<float>(i) * 0.06f, 0.05f + static_cast<float>(i % 2) * 0.015f};
        // The stem goes down first so that the blossom covers its upper end.
        c.Fill(Line(at, at - Vector2{0.0f, 0.06f}, 0.006f), Hex(0x3a7a32));
        Flower(c, at, 0.02f, Hex(0xffc21e), Hex(0x7a4a1e));
    }
    // A red barn.
    c.Fill(Box({0.7f, 0.14f}, {0.82f, 0.22f}), Hex(0xc8402e));
    c.Fill(Polygon({{0.69f, 0.22f}, {0.83f, 0.22f}, {0.76f, 0.27f}}), Hex(0x7a2a22));
    c.Fill(Box({0.745f, 0.14f}, {0.775f, 0.19f}), Hex(0xf6e6d0));
    // Narrows from 0.1 at the picture's lower edge to 0.03 at y 0.26, and comes after the fields
    // so that it crosses them.
    c.Fill(Polygon({{0.1f, 0.0f}, {0.2f, 0.0f}, {0.5f, 0.26f}, {0.47f, 0.26f}}), Hex(0xe2c48a));  // a lane

    // The balloon: curved gores in two colours, shaded round.
    const Vector2 centre{0.5f, 0.64f};
    const float r = 0.22f;
    // A circle joined to a tapering skirt. At 0.2 r below the centre the circle is about 0.98 r
    // wide to each side, so the skirt's 0.96 r corners stay inside it and the outline has no
    // steps.
    const Area envelope = Union(Circle(centre, r), Polygon({{centre.x - r * 0.96f, centre.y - r * 0.2f},
                                                            {centre.x + r * 0.96f, centre.y - r * 0.2f},
                                                            {centre.x + r * 0.3f, centre.y - r * 1.3f},
                                                            {centre.x - r * 0.3f, centre.y - r * 1.3f}}));
    // A fixed point, not derived from centre or r. Moving or resizing the envelope means moving
    // this too, or the gap for the ropes and the flame changes.
    const Vector2 basket{0.5f, 0.25f};
    for (const float x : {-0.06f, -0.025f, 0.025f, 0.06f})
        c.Fill(Line({centre.x + x, centre.y - r * 1.28f}, {basket.x + x * 0.6f, basket.y + 0.03f}, 0.004f), Hex(0x5a3a22));
    // Ropes and basket come before the envelope, which then covers the upper rope ends. The ropes
    // draw in to 0.6 of their spacing, so the outer pair lands at 0.036 from the middle, inside
    // the basket's half width of 0.045.
    c.Fill(Box({basket.x - 0.045f, basket.y - 0.035f}, {basket.x + 0.045f, basket.y + 0.03f}, 0.008f), Hex(0xa8703a));
    c.Fill(Box({basket.x - 0.05f, basket.y + 0.02f}, {basket.x + 0.05f, basket.y + 0.035f}, 0.006f), Hex(0x7a4a22));
    c.Fill(Line({basket.x - 0.04f, basket.y - 0.005f}, {basket.x + 0.04f, basket.y - 0.005f}, 0.004f), Hex(0x7a4a22));

    c.Fill(envelope, Hex(0xe8402e));
    const Color gore = Hex(0xffd23a);
    // One ellipse minus a narrower one leaves two curved stripes, between 0.42 r and 0.72 r on
    // either side. The ellipses are taller than the envelope, so their tips are clipped away. With
    // the central stripe below, yellow and red alternate across the balloon.
    c.Fill(Intersect(envelope, Cut(Ellipse(centre + Vector2{0.0f, -0.1f}, {r * 0.72f, r * 2.0f}),
                                   Ellipse(centre + Vector2{0.0f, -0.1f}, {r * 0.42f, r * 2.0f}))),
           gore);
    c.Fill(Intersect(envelope, Ellipse(centre + Vector2{0.0f, -0.1f}, {r * 0.14f, r * 2.0f})), gore);
    c.Fill(Intersect(envelope, Band(centre.y - r * 0.05f, centre.y + r * 0.05f)), Hex(0x3a6ee0));
    // Round: a shadowed crescent on the right, a soft highlight up left.
    c.Fill(Cut(envelope, Circle(centre + Vector2{-r * 0.22f, r * 0.08f}, r * 1.02f)), Hex(0x5a1020, 0.3f), 0.03f);
    c.Fill(Ellipse(centre + Vector2{-r * 0.45f, r * 0.45f}, {r * 0.22f, r * 0.34f}, -35.0f), Hex(0xffffff, 0.35f), 0.04f);
    // Covers the skirt's lower edge at 1.3 r and the rope ends at 1.28 r. The flame glows just
    // below it, in the gap above the basket.
    c.Fill(Box({centre.x - r * 0.3f, centre.y - r * 1.36f}, {centre.x + r * 0.3f, centre.y - r * 1.26f}, 0.006f), Hex(0x7a4a22));
    c.Glow({centre.x, centre.y - r * 1.42f}, 0.03f, Hex(0xffb030, 0.9f));
}

void PaintSailboat(Canvas& c) {
    const float horizon = 0.38f;
    SkyBands(c, horizon, Hex(0xfff0c8), 0.6f, Hex(0xa8dcf4), Hex(0x4aa2e4));
    const Vector2 sun{0.82f, 0.84f};
    c.Glow(sun, 0.24f, Hex(0xfff6c0, 0.9f));
    c.Fill(Circle(sun, 0.07f), Hex(0xfff2a0));
    Cloud(c, {0.2f, 0.8f}, 0.28f, Hex(0xffffff), Hex(0xcfe4f2));
    Cloud(c, {0.62f, 0.62f}, 0.16f, Hex(0xffffff), Hex(0xcfe4f2));
    Cloud(c, {0.9f, 0.58f}, 0.14f, Hex(0xffffff), Hex(0xcfe4f2));
    for (const Vector2 at : {Vector2{0.66f, 0.78f}, Vector2{0.74f, 0.72f}, Vector2{0.1f, 0.6f}})
        Bird(c, at, 0.05f, Hex(0x3e5066));

    // A palm island on the horizon.
    c.Fill(Ellipse({0.16f, horizon}, {0.14f, 0.04f}), Hex(0xe8cf8e));
    c.Fill(Ellipse({0.14f, horizon + 0.01f}, {0.1f, 0.03f}), Hex(0x5aa858));
    c.Fill(Line({0.17f, horizon + 0.02f}, {0.19f, horizon + 0.13f}, 0.01f), Hex(0x8a5a32));
    // Angles are in degrees for the ellipse and converted to radians for the sine and cosine. Each
    // leaf sits 0.04 out from the trunk's top and is turned 15 degrees off that direction, so the
    // crown does not look like straight spokes.
    for (const float angle : {10.0f, 50.0f, 130.0f, 170.0f, 200.0f, -20.0f}) {
        const Vector2 dir{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        c.Fill(Ellipse(Vector2{0.19f, horizon + 0.13f} + dir * 0.04f, {0.045f, 0.012f}, angle - 15.0f), Hex(0x3f8f45));
    }

    // Covers the lower halves of the sand and grass ellipses, which are centred on or near the
    // horizon, leaving an island with a flat base.
    c.Fill(Band(0.0f, horizon), Brush::Vertical(0.0f, Hex(0x16609e), horizon, Hex(0x4cc0dc)));
    // The sun's path on the water is centred on sun.x and fades to nothing towards the viewer.
    c.Fill(Box({sun.x - 0.08f, 0.25f}, {sun.x + 0.08f, horizon}), Brush::Vertical(0.25f, Hex(0xfff6c0, 0.0f), horizon, Hex(0xfff6c0, 0.5f)),
           0.06f);
    Scatter scatter(37);
    // Limited to the strip from 0.28 to the horizon, since the swells drawn later fill the water
    // below.
    WaveCrests(c, scatter, 30, {0.0f, 0.28f}, {1.0f, horizon - 0.02f}, Hex(0xe6f8ff, 0.7f));

    // The boat sits on the middle swell, its reflection under it.
    const float waterline = 0.27f;
    c.Fill(Ellipse({0.5f, waterline - 0.01f}, {0.24f, 0.03f}), Hex(0x0e3f6a, 0.35f));
    // Hull, portholes and the feet of the mast and sails are offsets from waterline, but the mast
    // top, sail tips, stripes and swells use fixed heights. Changing waterline alone stretches the
    // rig and leaves the sea where it was.
    c.Fill(Polygon({{0.27f, waterline + 0.06f}, {0.75f, waterline + 0.06f}, {0.68f, waterline - 0.01f},
                    {0.33f, waterline - 0.01f}}),
           Brush::Vertical(waterline, Hex(0x1e2a4a), waterline + 0.06f, Hex(0x33457a)));
    c.Fill(Box({0.28f, waterline + 0.04f}, {0.74f, waterline + 0.055f}), Hex(0xf6f2e8));
    for (const float x : {0.4f, 0.48f, 0.56f}) c.Fill(Circle({x, waterline + 0.025f}, 0.008f), Hex(0xf6f2e8));
    c.Fill(Line({0.5f, waterline + 0.06f}, {0.5f, 0.86f}, 0.01f), Hex(0x6a4a2a));
    const Area mainSail = Polygon({{0.515f, waterline + 0.09f}, {0.515f, 0.84f}, {0.73f, waterline + 0.1f}});
    c.Fill(mainSail, Brush::Gradient({0.52f, 0.5f}, Hex(0xffffff), {0.72f, 0.4f}, Hex(0xd8e0ea)));
    // The stripe boxes are wider than the sail and clipped to it, so they follow its slanted edge.
    c.Fill(Intersect(mainSail, Box({0.4f, 0.46f}, {0.8f, 0.51f})), Hex(0xf05a3a));
    c.Fill(Intersect(mainSail, Box({0.4f, 0.53f}, {0.8f, 0.56f})), Hex(0xffc23a));
    c.Fill(Polygon({{0.485f, waterline + 0.1f}, {0.485f, 0.78f}, {0.3f, waterline + 0.1f}}),
           Brush::Gradient({0.48f, 0.5f}, Hex(0xfffaf0), {0.3f, 0.4f}, Hex(0xe4dccb)));
    c.Fill(Polygon({{0.505f, 0.86f}, {0.505f, 0.9f}, {0.57f, 0.88f}}), Hex(0xe8402e));

    // Swells in front of the hull, each with a foam lip.
    for (int band = 0; band < 3; ++band) {
        // Bases are 0.23, 0.15 and 0.07, far to near, so a nearer swell overlaps the one behind
        // it. The phase moves by 1.9 per band to keep the crests from lining up.
        const float base = 0.23f - static_cast<float>(band) * 0.08f;
        const auto swell = Rolling(base, 0.018f, 14.0f, static_cast<float>(band) * 1.9f);
        // The divisor is the number of swells minus one, giving mixes of 0, 0.5 and 1. Change it
        // along with the loop's limit.
        const Color deep = Mix(Hex(0x2a8cc4), Hex(0x124f88), static_cast<float>(band) / 2.0f);
        c.Fill(Below(swell, base + 0.04f), Brush::Vertical(base - 0.1f, Mix(deep, Hex(0x0a3a6a), 0.5f), base + 0.02f, deep));
        // The swell minus the same curve lowered by 0.01 leaves a foam line that follows the
        // crest.
        c.Fill(Cut(Below(swell, base + 0.04f), Below([swell](float x) { return swell(x) - 0.01f; }, base + 0.04f)),
               Hex(0xe6f8ff, 0.9f));
    }
    // A dolphin leaping in the front right: a tapered arc with snout, fin and flukes.
    const Vector2 arc{0.8f, 0.04f};
    const Color grey = Hex(0x6a8cb0);
    // Gives the point at an angle and distance from arc, so body parts can be placed along the
    // leap. Angles grow from the tail near 30 degrees to the head near 150, so the dolphin faces
    // left.
    const auto along = [&](float degrees, float radius) {
        return arc + Vector2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))} * radius;
    };
    // Painted before the body: the two root points at 0.14 lie inside the body's outline and get
    // covered, and the tip at 0.19 sticks out.
    c.Fill(Grown(Polygon({along(100.0f, 0.14f), along(84.0f, 0.19f), along(78.0f, 0.14f)}), 0.004f), grey);
    // The body is 41 overlapping circles, 3 degrees or about 0.006 apart. The radius grows from
    // 0.006 at the tail to 0.036 near t = 0.6, then shrinks, with a sharper drop for the head. At
    // t = 1 the sine's argument is 2.6; keep it below pi, because pow with a negative base and the
    // exponent 0.7 gives NaN.
    for (float degrees = 30.0f; degrees <= 150.0f; degrees += 3.0f) {
        const float t = (degrees - 30.0f) / 120.0f;
        c.Fill(Circle(along(degrees, 0.12f), 0.006f + 0.03f * std::pow(std::sin(t * 2.6f), 0.7f) * (t < 0.95f ? 1.0f : 0.5f)), grey);
    }
    c.Fill(Ellipse(along(155.0f, 0.118f), {0.012f, 0.022f}, 60.0f), grey);
    for (const float spread : {-35.0f, 35.0f})
        c.Fill(Ellipse(along(28.0f, 0.12f) + Vector2{0.01f, -0.01f}, {0.03f, 0.01f}, -60.0f + spread), grey);
    c.Fill(Circle(along(138.0f, 0.128f), 0.005f), Hex(0x1a2a3a));
}

void PaintSnowyVillage(Canvas& c) {
    SkyBands(c, 0.45f, Hex(0xf6c2c8), 0.7f, Hex(0x8a8ed0), Hex(0x2e3a82));
    // This one generator serves both the stars and the snowflakes at the end.
    Scatter scatter(53);
    Stars(c, scatter, 22, {0.0f, 0.78f}, {1.0f, 1.0f}, Hex(0xfff8e0));
    c.Glow({0.2f, 0.86f}, 0.14f, Hex(0xfff4d0, 0.6f));
    // The second circle is a little smaller and shifted right and up, so what remains is a
    // crescent on the lower left.
    c.Fill(Cut(Circle({0.2f, 0.86f}, 0.06f), Circle({0.23f, 0.88f}, 0.055f)), Hex(0xfff4d0));

    const auto peaks = Profile({{0.0f, 0.55f}, {0.16f, 0.66f}, {0.3f, 0.58f}, {0.52f, 0.82f}, {0.7f, 0.6f},
                                {0.86f, 0.72f}, {1.0f, 0.6f}});
    c.Fill(Below(peaks, 0.84f), Brush::Vertical(0.45f, Hex(0xb4bce8), 0.82f, Hex(0xffffff)));
    // The shaded flanks.
    c.Fill(Intersect(Below(peaks, 0.84f), Polygon({{0.52f, 0.82f}, {0.7f, 0.6f}, {0.64f, 0.4f}, {0.5f, 0.4f}})), Hex(0x8c94d0, 0.7f));
    // The polygon's upper edge joins two neighbouring points of the peaks curve, here (0.86, 0.72)
    // and (1.0, 0.6), so the shade covers the slope right of the summit. If a peak moves, its
    // flank must move too.
    c.Fill(Intersect(Below(peaks, 0.84f), Polygon({{0.86f, 0.72f}, {1.0f, 0.6f}, {1.0f, 0.4f}, {0.85f, 0.4f}})), Hex(0x8c94d0, 0.7f));
    c.Fill(Intersect(Below(peaks, 0.84f), Polygon({{0.16f, 0.66f}, {0.3f, 0.58f}, {0.26f, 0.4f}, {0.15f, 0.4f}})), Hex(0x8c94d0, 0.7f));

    c.Fill(Below(Rolling(0.42f, 0.03f, 6.0f, 1.0f), 0.47f), Hex(0xdfe4f8));
    for (int i = 0; i < 9; ++i) {
        const float x = 0.04f + static_cast<float>(i) * 0.115f;
        PineTree(c, {x, 0.4f + 0.02f * std::sin(x * 9.0f)}, 0.12f, Hex(0x1f5a4a), Hex(0x2f7a5e));
        // Repeats the sine used for the tree's base, so the snow stays 0.07 above that base on
        // every tree.
        c.Fill(Ellipse({x, 0.47f + 0.02f * std::sin(x * 9.0f)}, {0.02f, 0.008f}), Hex(0xffffff));
    }
    c.Fill(Below(Rolling(0.3f, 0.025f, 5.0f, 3.0f), 0.34f), Brush::Vertical(0.0f, Hex(0xc4cdf0), 0.32f, Hex(0xffffff)));

    // Base is the middle of the wall's bottom edge. Parts scale with w and h: the first house, at
    // (0.17, 0.24) with w 0.18 and h 0.13, has walls from x 0.08 to 0.26 and y 0.24 to 0.37, with
    // its roof peak near 0.46.
    const auto house = [&](Vector2 base, float w, float h, Color wall) {
        c.Fill(Ellipse({base.x, base.y}, {w * 0.75f, 0.015f}), Hex(0x8c94c8, 0.5f));
        c.Fill(Box({base.x - w * 0.5f, base.y}, {base.x + w * 0.5f, base.y + h}), wall);
        c.Fill(Box({base.x + w * 0.15f, base.y}, {base.x + w * 0.5f, base.y + h}), Hex(0x000000, 0.15f));
        c.Fill(Grown(Polygon({{base.x - w * 0.62f, base.y + h}, {base.x + w * 0.62f, base.y + h}, {base.x, base.y + h * 1.7f}}), 0.012f),
               Hex(0x7a3a4a));
        // The snow is the roof shape raised by 0.02 at the eaves, which leaves a strip of roof
        // colour showing beneath it.
        c.Fill(Grown(Polygon({{base.x - w * 0.6f, base.y + h + 0.02f}, {base.x + w * 0.6f, base.y + h + 0.02f},
                              {base.x, base.y + h * 1.72f}}),
                     0.012f),
               Brush::Vertical(base.y + h, Hex(0xdfe6fa), base.y + h * 1.7f, Hex(0xffffff)));
        // Starts at 1.3 h, below the roof's slope at both sides of the chimney, so no gap shows
        // under it. It comes after the snow to stand in front of it.
        c.Fill(Box({base.x + w * 0.2f, base.y + h * 1.3f}, {base.x + w * 0.34f, base.y + h * 1.7f}), Hex(0x6a3a3a));
        c.Fill(Box({base.x + w * 0.18f, base.y + h * 1.66f}, {base.x + w * 0.36f, base.y + h * 1.78f}, 0.01f), Hex(0xffffff));
        for (const float x : {-0.25f, 0.25f}) {
            const Vector2 window{base.x + x * w, base.y + h * 0.55f};
            c.Glow(window, w * 0.35f, Hex(0xffd070, 0.55f));
            // Subtracting and adding a plain number shifts both coordinates, which makes a square
            // pane 0.2 w wide. The glow goes under it and the bar over it.
            c.Fill(Box(window - w * 0.1f, window + w * 0.1f, 0.004f), Hex(0xffd86a));
            c.Fill(Line(window - Vector2{0.0f, w * 0.1f}, window + Vector2{0.0f, w * 0.1f}, 0.004f), Hex(0x6a3a2a));
        }
        c.Fill(Box({base.x - w * 0.08f, base.y}, {base.x + w * 0.08f, base.y + h * 0.4f}, 0.004f), Hex(0x5a3022));
        c.Fill(Circle({base.x + w * 0.3f, base.y + h * 1.95f}, 0.018f), Hex(0xe6e8f4, 0.7f));
        // The higher puff is larger and fainter, as if the smoke were thinning. Puff radii are
        // fixed and do not scale with the house.
        c.Fill(Circle({base.x + w * 0.38f, base.y + h * 2.15f}, 0.026f), Hex(0xe6e8f4, 0.5f));
    };
    house({0.17f, 0.24f}, 0.18f, 0.13f, Hex(0xd8503e));
    house({0.5f, 0.2f}, 0.2f, 0.15f, Hex(0xf2b84a));
    house({0.83f, 0.25f}, 0.17f, 0.12f, Hex(0x4a8ad0));

    c.Fill(Below(Rolling(0.1f, 0.02f, 7.0f, 0.5f), 0.13f), Brush::Vertical(0.0f, Hex(0xcfd6f4), 0.12f, Hex(0xffffff)));
    for (const float x : {0.06f, 0.3f, 0.68f, 0.95f})
        PineTree(c, {x, 0.02f}, 0.16f, Hex(0x1f5a4a), Hex(0x2f7a5e));
    // A snowman in the front.
    c.Fill(Circle({0.4f, 0.07f}, 0.045f), Hex(0xffffff));
    // The head reaches down to 0.105 and the body up to 0.115, so they overlap. The scarf is
    // painted last over that joint.
    c.Fill(Circle({0.4f, 0.135f}, 0.03f), Hex(0xffffff));
    c.Fill(Polygon({{0.4f, 0.14f}, {0.4f, 0.128f}, {0.44f, 0.132f}}), Hex(0xff8a2a));
    c.Fill(Box({0.38f, 0.1f}, {0.425f, 0.112f}, 0.004f), Hex(0xe0303a));
    for (const float x : {0.39f, 0.41f}) c.Fill(Circle({x, 0.145f}, 0.004f), Hex(0x2a2a3a));

    // The flakes come last so that they fall in front of the whole village.
    for (int i = 0; i < 90; ++i) {
        const Vector2 at{scatter.Next(), scatter.Next()};
        c.Fill(Circle(at, scatter.Next(0.003f, 0.007f)), Hex(0xffffff, 0.85f));
    }
}

}  // namespace Korvane::MosaicArt
