/*
 * Paints ten scenes, from a cherry tree by a pond to a castle under a rainbow, each in one
 * function that fills shapes on the Canvas from back to front. Every function starts with the
 * background and makes its own Scatter from a constant; stars, leaves, snow and the like draw from
 * it in turn, so adding a draw changes those after it. Figures that appear several times, such as
 * a palm or a tower, are local lambdas. Many shapes and scatter ranges go past 0 to 1 in x, to
 * about -0.5 and 1.5, so new ground should be as wide.
 */
#include <cmath>

#include "game/mosaic/art/Pictures.h"
#include "game/mosaic/art/Scenery.h"

// The second ten: farther places, bolder palettes, finer detail for the bigger grids.
namespace Korvane::MosaicArt {

namespace {
// Turns an angle in degrees, counted anticlockwise from the x axis, and a length into an offset.
// The painters often pass the same angle on to Ellipse, which lines a petal or leaf up with its
// direction. A radius of 1 gives a unit vector: Polar(90, 1) is (0, 1) up to rounding.
Vector2 Polar(float degrees, float radius) {
    return Vector2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))} * radius;
}

// A round cluster of blossom: a few overlapping discs in two pinks with light tips.
void Blossom(Canvas& c, Scatter& scatter, Vector2 centre, float radius) {
    // The discs may reach well past radius: a centre can lie a full radius to the side and the
    // disc adds up to 0.7 more, so a cluster of 0.1 can spread to 0.17. One call takes 31 numbers
    // from the caller's scatter, three for each of the 7 discs and two for each of the 5 tips.
    for (int i = 0; i < 7; ++i) {
        const Vector2 at = centre + Vector2{scatter.Next(-radius, radius), scatter.Next(-radius, radius) * 0.7f};
        c.Fill(Circle(at, radius * scatter.Next(0.45f, 0.7f)), i % 2 == 0 ? Hex(0xf7a8c4) : Hex(0xfcc6da));
    }
    for (int i = 0; i < 5; ++i)
        c.Fill(Circle(centre + Vector2{scatter.Next(-radius, radius), scatter.Next(-radius, radius) * 0.6f}, radius * 0.12f), Hex(0xffffff, 0.8f));
}
}  // namespace

void PaintCherryBlossom(Canvas& c) {
    c.Background(Brush::Vertical(0.35f, Hex(0xfff0e6), 1.0f, Hex(0xa9d6f2)));
    // A snow-capped mountain far away.
    const Area mountain = Below(Profile({{-0.5f, 0.42f}, {0.1f, 0.5f}, {0.42f, 0.8f}, {0.5f, 0.82f}, {0.58f, 0.8f}, {0.95f, 0.5f}, {1.5f, 0.44f}}), 0.84f);
    c.Fill(mountain, Brush::Vertical(0.45f, Hex(0x8fa6cc), 0.8f, Hex(0xb4c4e0)));
    c.Fill(Intersect(mountain, Below(Rolling(0.71f, 0.015f, 40.0f, 0.3f), 0.74f)), Hex(0x8fa6cc));
    // Uses the same wavy line as the fill before it, there to keep what is below and here to
    // remove it, so rock and snow meet without a gap. The two expressions have to stay equal.
    c.Fill(Cut(mountain, Below(Rolling(0.71f, 0.015f, 40.0f, 0.3f), 0.74f)), Hex(0xffffff));
    c.Glow({0.82f, 0.84f}, 0.16f, Hex(0xfff2d0, 0.8f));
    c.Fill(Circle({0.82f, 0.84f}, 0.05f), Hex(0xffd6a0));
    c.Fill(Below(Rolling(0.4f, 0.025f, 6.0f, 1.0f), 0.45f), Hex(0x9ccf8a));
    // The pond with a red arched bridge.
    c.Fill(Ellipse({0.5f, 0.22f}, {0.75f, 0.16f}), Brush::Vertical(0.06f, Hex(0x4a8ac0), 0.38f, Hex(0x9ad0ec)));
    Scatter scatter(83);
    Ripples(c, scatter, 14, {0.0f, 0.12f}, {0.95f, 0.32f}, Hex(0xffffff, 0.5f));
    // Subtracting the smaller ellipse leaves a bow 0.04 thick at the crown, from 0.34 to 0.38. The
    // next line keeps the part above 0.24, the centre of the outer ellipse, and so drops the lower
    // half of the ring.
    const Area arch = Cut(Ellipse({0.5f, 0.24f}, {0.3f, 0.14f}), Ellipse({0.5f, 0.22f}, {0.27f, 0.12f}));
    c.Fill(Intersect(arch, Band(0.24f, 0.4f)), Hex(0xd8382e));
    for (int i = 0; i < 7; ++i) {
        const float x = 0.26f + static_cast<float>(i) * 0.08f;
        // Solves the outer ellipse of the arch for y, so the posts stand on it: 0.38 in the middle
        // and, at x 0.26, 0.24 + 0.14 * 0.6 = 0.324. The numbers repeat those of arch and must
        // follow it. The max guards the square root against a negative value beyond the ends.
        const float top = 0.24f + 0.14f * std::sqrt(std::max(0.0f, 1.0f - std::pow((x - 0.5f) / 0.3f, 2.0f)));
        c.Fill(Line({x, top}, {x, top + 0.05f}, 0.01f), Hex(0xb82a24));
    }
    // The handrail is a distance function, negative inside: the vertical distance to the curve
    // less 0.008. Its height of 0.19 puts it at 0.43 in the middle, which is where the middle post
    // ends. The box from 0.2 to 0.8 is as wide as the curve, and max keeps the square root valid
    // for points at or past its ends.
    c.Fill(Area{[](Vector2 p) {
                    const float top = 0.24f + 0.19f * std::sqrt(std::max(0.0f, 1.0f - std::pow((p.x - 0.5f) / 0.3f, 2.0f)));
                    return std::abs(p.y - top) - 0.008f;
                },
                {0.2f, 0.2f}, {0.8f, 0.45f}},
           Hex(0xe8503e));
    // Lily pads and a koi.
    for (const Vector3 pad : {Vector3{0.16f, 0.12f, 0.05f}, Vector3{0.8f, 0.1f, 0.04f}, Vector3{0.88f, 0.2f, 0.03f}})
        c.Fill(Cut(Ellipse({pad.x, pad.y}, {pad.z, pad.z * 0.45f}), Polygon({{pad.x, pad.y}, {pad.x + pad.z, pad.y + 0.01f}, {pad.x + pad.z, pad.y - 0.01f}})), Hex(0x4aa85a));
    c.Fill(Ellipse({0.68f, 0.08f}, {0.045f, 0.016f}, 10.0f), Hex(0xff7a2a));
    c.Fill(Ellipse({0.66f, 0.082f}, {0.012f, 0.01f}), Hex(0xffffff));
    // The cherry tree leaning in from the left, petals drifting.
    const Color bark = Hex(0x5a3a36);
    c.Fill(Polygon({{-0.1f, 0.0f}, {0.06f, 0.0f}, {0.12f, 0.5f}, {0.26f, 0.78f}, {0.2f, 0.8f}, {0.04f, 0.55f}}), bark);
    c.Fill(Line({0.12f, 0.6f}, {0.42f, 0.86f}, 0.02f), bark);
    c.Fill(Line({0.2f, 0.74f}, {0.0f, 0.96f}, 0.018f), bark);
    // x and y are the centre of a cluster and z its radius. The clusters come after the branches
    // so that they cover the tips.
    for (const Vector3 cluster : {Vector3{0.24f, 0.84f, 0.1f}, Vector3{0.42f, 0.88f, 0.09f}, Vector3{0.06f, 0.92f, 0.1f}, Vector3{0.14f, 0.72f, 0.08f},
                                  Vector3{0.32f, 0.96f, 0.08f}, Vector3{-0.08f, 0.8f, 0.1f}, Vector3{0.52f, 0.8f, 0.06f}})
        Blossom(c, scatter, {cluster.x, cluster.y}, cluster.z);
    for (int i = 0; i < 30; ++i)
        c.Fill(Ellipse({scatter.Next(-0.3f, 1.2f), scatter.Next(0.05f, 0.75f)}, {0.008f, 0.005f}, scatter.Next(0.0f, 180.0f)), Hex(0xfbb6cf));
}

void PaintPenguins(Canvas& c) {
    c.Background(Brush::Vertical(0.3f, Hex(0x1e3a6a), 1.0f, Hex(0x081232)));
    Scatter scatter(97);
    Stars(c, scatter, 40, {-0.4f, 0.55f}, {1.4f, 1.0f}, Hex(0xe8f4ff));
    // Aurora ribbons.
    for (int band = 0; band < 3; ++band) {
        const float base = 0.7f + static_cast<float>(band) * 0.07f;
        // A ribbon is a sine curve with 0.03 on either side. It needs 0.06 + 0.03 = 0.09 above and
        // below base, which fits the box of 0.1; a higher wave needs a larger box. Adding band to
        // the angle shifts the waves against each other, so the three ribbons do not run in
        // parallel.
        c.Fill(Area{[base, band](Vector2 p) { return std::abs(p.y - (base + 0.06f * std::sin(p.x * 5.0f + static_cast<float>(band)))) - 0.03f; },
                    {-0.6f, base - 0.1f}, {1.6f, base + 0.1f}},
               Brush::Vertical(base - 0.1f, Hex(0x4affb0, 0.55f), base + 0.1f, Hex(0x7a6aff, 0.25f)), 0.04f);
    }
    // Icebergs and the sea.
    c.Fill(Polygon({{-0.5f, 0.3f}, {-0.2f, 0.52f}, {0.05f, 0.46f}, {0.2f, 0.3f}}), Brush::Vertical(0.3f, Hex(0x9ac4e8), 0.52f, Hex(0xe6f4ff)));
    c.Fill(Polygon({{0.66f, 0.3f}, {0.82f, 0.56f}, {0.95f, 0.5f}, {1.1f, 0.6f}, {1.5f, 0.3f}}), Brush::Vertical(0.3f, Hex(0x9ac4e8), 0.6f, Hex(0xe6f4ff)));
    // The sea reaches 0.32 and is painted after the icebergs, so it hides their flat feet at 0.3.
    c.Fill(Band(0.0f, 0.32f), Brush::Vertical(0.0f, Hex(0x0e2a5a), 0.32f, Hex(0x2a5a9a)));
    Ripples(c, scatter, 20, {-0.3f, 0.02f}, {1.3f, 0.3f}, Hex(0x9affd0, 0.35f));
    // The ice floe they stand on.
    c.Fill(Grown(Polygon({{0.08f, 0.1f}, {0.92f, 0.1f}, {0.86f, 0.22f}, {0.16f, 0.24f}}), 0.02f), Brush::Vertical(0.08f, Hex(0xa8cce8), 0.24f, Hex(0xffffff)));
    // Every measure hangs on feet and h, but h is not the full height: the head is centred 0.85 h
    // up with a radius of about 0.3 h, so the bird ends near 1.15 h. With h 0.42 that is about
    // 0.48 above its feet.
    const auto penguin = [&](Vector2 feet, float h, bool facingLeft) {
        const float w = h * 0.42f;
        const Vector2 body = feet + Vector2{0.0f, h * 0.45f};
        c.Fill(Ellipse(feet + Vector2{0.0f, 0.005f}, {w * 0.9f, h * 0.05f}), Hex(0x6a8ab0, 0.5f));
        for (const float side : {-0.35f, 0.35f}) c.Fill(Ellipse(feet + Vector2{side * w, 0.01f}, {w * 0.28f, h * 0.05f}), Hex(0xf59a2a));
        c.Fill(Ellipse(body, {w, h * 0.46f}), Hex(0x1a2030));
        c.Fill(Ellipse(body + Vector2{0.0f, -h * 0.05f}, {w * 0.7f, h * 0.36f}), Brush::Vertical(body.y - h * 0.4f, Hex(0xe4ecf4), body.y + h * 0.3f, Hex(0xffffff)));
        c.Fill(Ellipse(body + Vector2{0.0f, h * 0.12f}, {w * 0.55f, h * 0.1f}), Hex(0xffd24a, 0.5f));
        const Vector2 head = body + Vector2{0.0f, h * 0.4f};
        c.Fill(Circle(head, w * 0.72f), Hex(0x1a2030));
        // The sign moves the eyes, the pupils and the tip of the beak to one side. Body, feet and
        // flippers are symmetric and ignore it.
        const float look = facingLeft ? -1.0f : 1.0f;
        for (const float side : {-1.0f, 1.0f}) {
            const Vector2 eye = head + Vector2{side * w * 0.3f + look * w * 0.06f, w * 0.05f};
            c.Fill(Circle(eye, w * 0.17f), Hex(0xffffff));
            c.Fill(Circle(eye + Vector2{look * w * 0.04f, 0.0f}, w * 0.09f), Hex(0x101018));
        }
        c.Fill(Grown(Polygon({head + Vector2{-w * 0.16f, -w * 0.15f}, head + Vector2{w * 0.16f, -w * 0.15f}, head + Vector2{look * w * 0.05f, -w * 0.42f}}), 0.004f), Hex(0xf59a2a));
        for (const float side : {-1.0f, 1.0f})
            c.Fill(Ellipse(body + Vector2{side * w * 0.95f, 0.0f}, {w * 0.2f, h * 0.3f}, side * 15.0f), Hex(0x1a2030));
    };
    penguin({0.38f, 0.17f}, 0.42f, false);
    penguin({0.64f, 0.18f}, 0.24f, true);
    // Snow comes last so that it falls in front of the birds as well.
    for (int i = 0; i < 40; ++i) c.Fill(Circle({scatter.Next(-0.4f, 1.4f), scatter.Next(0.0f, 1.0f)}, scatter.Next(0.002f, 0.005f)), Hex(0xffffff, 0.8f));
}

void PaintDesertOasis(Canvas& c) {
    c.Background(Brush::Vertical(0.4f, Hex(0xffc46a), 1.0f, Hex(0xe0607a)));
    c.Glow({0.5f, 0.62f}, 0.4f, Hex(0xfff0a0, 0.7f));
    c.Fill(Circle({0.5f, 0.62f}, 0.12f), Brush::Vertical(0.5f, Hex(0xff9a3a), 0.74f, Hex(0xffee9a)));
    for (const Vector2 at : {Vector2{0.2f, 0.82f}, Vector2{0.28f, 0.86f}, Vector2{0.8f, 0.8f}}) Bird(c, at, 0.05f, Hex(0x7a3048));
    Cloud(c, {0.12f, 0.92f}, 0.22f, Hex(0xffd0b0), Hex(0xe08a8a));
    Cloud(c, {0.88f, 0.94f}, 0.2f, Hex(0xffd0b0), Hex(0xe08a8a));
    // Pyramids far off, then the dunes.
    for (const Vector3 pyramid : {Vector3{0.14f, 0.44f, 0.12f}, Vector3{0.3f, 0.44f, 0.08f}, Vector3{0.88f, 0.44f, 0.1f}}) {
        const Vector2 base{pyramid.x, pyramid.y};
        c.Fill(Polygon({base - Vector2{pyramid.z, 0.0f}, base + Vector2{pyramid.z, 0.0f}, base + Vector2{0.0f, pyramid.z * 0.9f}}), Hex(0xd8905a));
        c.Fill(Polygon({base, base + Vector2{pyramid.z, 0.0f}, base + Vector2{0.0f, pyramid.z * 0.9f}}), Hex(0xb06a44));
    }
    c.Fill(Below(Rolling(0.42f, 0.04f, 4.0f, 0.6f), 0.48f), Hex(0xf0a860));
    c.Fill(Below(Rolling(0.3f, 0.06f, 3.0f, 2.4f), 0.38f), Brush::Vertical(0.2f, Hex(0xe88a4a), 0.36f, Hex(0xf6b870)));
    // The oasis: a pool under palms.
    c.Fill(Ellipse({0.62f, 0.24f}, {0.26f, 0.06f}), Brush::Vertical(0.18f, Hex(0x2a9ab0), 0.3f, Hex(0x7ad8e0)));
    c.Fill(Ellipse({0.56f, 0.26f}, {0.1f, 0.01f}), Hex(0xffffff, 0.5f));
    const auto palm = [&](Vector2 base, float h, float lean) {
        const Vector2 top = base + Vector2{lean, h};
        for (int k = 0; k < 8; ++k) {
            const float t = static_cast<float>(k) / 8.0f;
            // The trunk is eight pieces along the straight line from base to top. The term with t
            // * t adds a sideways bend that is nil at the foot and grows towards the crown: at t
            // 0.5 it is 0.075 of lean.
            c.Fill(Ellipse(base + (top - base) * t + Vector2{lean * t * t * 0.3f, 0.0f}, {0.018f, 0.014f}), k % 2 ? Hex(0x8a5a32) : Hex(0x7a4a2a));
        }
        // The fronds are centred about 0.07 out from the crown and are 0.08 long to either side of
        // that, so their inner ends meet at the top of the trunk. Angles above 180 point downwards
        // and take the darker green.
        for (const float angle : {10.0f, 40.0f, 80.0f, 120.0f, 160.0f, 200.0f, 330.0f})
            c.Fill(Ellipse(top + Polar(angle, 0.07f) + Vector2{0.0f, -0.01f}, {0.08f, 0.018f}, angle), angle > 180.0f ? Hex(0x2a7a3a) : Hex(0x3a9a4a));
        c.Fill(Circle(top, 0.015f), Hex(0x6a4a22));
    };
    palm({0.46f, 0.24f}, 0.3f, -0.06f);
    palm({0.76f, 0.24f}, 0.24f, 0.05f);
    palm({0.85f, 0.22f}, 0.18f, 0.08f);
    // A camel walking by in the front.
    c.Fill(Below(Rolling(0.12f, 0.05f, 2.5f, 4.0f), 0.2f), Brush::Vertical(0.0f, Hex(0xd87a3e), 0.18f, Hex(0xf2a860)));
    const Color camel = Hex(0x9a5a2e);
    const Vector2 hump{0.2f, 0.26f};
    c.Fill(Union(Ellipse(hump + Vector2{0.0f, -0.04f}, {0.1f, 0.05f}), Ellipse(hump + Vector2{-0.01f, 0.0f}, {0.05f, 0.045f})), camel);
    c.Fill(Line(hump + Vector2{0.08f, -0.03f}, hump + Vector2{0.13f, 0.05f}, 0.03f), camel);
    c.Fill(Ellipse(hump + Vector2{0.15f, 0.06f}, {0.035f, 0.02f}, -15.0f), camel);
    for (const float x : {-0.07f, -0.04f, 0.05f, 0.08f}) c.Fill(Line(hump + Vector2{x, -0.07f}, hump + Vector2{x, -0.16f}, 0.014f), camel);
    c.Fill(Box(hump + Vector2{-0.06f, -0.02f}, hump + Vector2{0.04f, 0.015f}, 0.008f), Hex(0xd8303e));
    Scatter scatter(101);
    for (int i = 0; i < 30; ++i) c.Fill(Circle({scatter.Next(-0.4f, 1.4f), scatter.Next(0.0f, 0.14f)}, 0.004f), Hex(0xb86a3a, 0.6f));
}

void PaintRocket(Canvas& c) {
    c.Background(Brush::Radial({0.3f, 0.7f}, Hex(0x3a2a7a), 1.1f, Hex(0x070a1e)));
    Scatter scatter(109);
    Stars(c, scatter, 70, {-0.5f, 0.15f}, {1.5f, 1.0f}, Hex(0xfff8e8));
    c.Glow({0.8f, 0.8f}, 0.3f, Hex(0xff7ad0, 0.25f));
    // A ringed planet and a small blue one.
    const Vector2 planet{0.8f, 0.78f};
    // The whole ring goes down first, the planet then covers its middle, and the lower part of the
    // ring is painted again after the planet so that it passes in front. Both times the ring is
    // the same pair of ellipses, and they have to stay alike.
    c.Fill(Cut(Ellipse(planet, {0.2f, 0.045f}, -18.0f), Ellipse(planet, {0.16f, 0.03f}, -18.0f)), Hex(0xf6d28a, 0.7f));
    c.Fill(Circle(planet, 0.11f), Brush::Gradient(planet + Vector2{-0.08f, 0.08f}, Hex(0xffb06a), planet + Vector2{0.08f, -0.08f}, Hex(0xc0406a)));
    c.Fill(Intersect(Circle(planet, 0.11f), Band(planet.y - 0.02f, planet.y + 0.01f)), Hex(0xffd09a, 0.5f));
    c.Fill(Intersect(Cut(Ellipse(planet, {0.2f, 0.045f}, -18.0f), Ellipse(planet, {0.16f, 0.03f}, -18.0f)), Band(0.0f, planet.y - 0.005f)), Hex(0xf6d28a));
    c.Fill(Circle({0.14f, 0.86f}, 0.05f), Brush::Gradient({0.1f, 0.9f}, Hex(0x8ae0ff), {0.18f, 0.82f}, Hex(0x2a6ad0)));
    c.Glow({0.86f, 0.45f}, 0.08f, Hex(0x8affc0, 0.4f));
    c.Fill(Circle({0.86f, 0.45f}, 0.035f), Brush::Gradient({0.83f, 0.48f}, Hex(0xb0ffd0), {0.89f, 0.42f}, Hex(0x2a9a6a)));
    // The moon's ground with craters.
    c.Fill(Below(Rolling(0.16f, 0.04f, 5.0f, 1.0f), 0.22f), Brush::Vertical(0.0f, Hex(0x5a5a7a), 0.2f, Hex(0x9a9ab8)));
    for (const Vector3 crater : {Vector3{0.1f, 0.08f, 0.05f}, Vector3{0.7f, 0.05f, 0.07f}, Vector3{0.9f, 0.12f, 0.03f}, Vector3{-0.2f, 0.1f, 0.05f}, Vector3{1.25f, 0.06f, 0.06f}}) {
        c.Fill(Ellipse({crater.x, crater.y}, {crater.z, crater.z * 0.35f}), Hex(0x46466a));
        // The lighter floor is smaller and moved up, which leaves the dark rim 0.21 of z thick at
        // the bottom but 0.05 of z at the top.
        c.Fill(Ellipse({crater.x, crater.y + crater.z * 0.08f}, {crater.z * 0.8f, crater.z * 0.22f}), Hex(0x6a6a8e));
    }
    // The rocket climbing on its flame.
    const Vector2 base{0.46f, 0.34f};
    const float turn = -14.0f;
    // Takes a point of the upright rocket, x across it and y along it from the engine end, rotates
    // it by turn and moves it to base. The tip at (0, 0.42) lands near (0.56, 0.75). New parts of
    // the rocket should go through here too, or they will not tilt with the rest.
    const auto at = [&](float x, float y) {
        const float a = glm::radians(turn);
        return base + Vector2{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    c.Glow(at(0.0f, -0.06f), 0.16f, Hex(0xffb03a, 0.8f));
    c.Fill(Polygon({at(-0.05f, 0.0f), at(0.05f, 0.0f), at(0.0f, -0.2f)}), Hex(0xff6a2a), 0.02f);
    c.Fill(Polygon({at(-0.03f, 0.0f), at(0.03f, 0.0f), at(0.0f, -0.12f)}), Hex(0xfff0a0));
    for (const float side : {-1.0f, 1.0f})
        c.Fill(Grown(Polygon({at(side * 0.06f, 0.1f), at(side * 0.12f, 0.0f), at(side * 0.12f, -0.03f), at(side * 0.06f, 0.02f)}), 0.008f), Hex(0xd8302e));
    const Area hull = Union(Box(at(-0.06f, 0.0f), at(0.06f, 0.0f)), Polygon({at(-0.065f, 0.0f), at(0.065f, 0.0f), at(0.065f, 0.28f), at(0.0f, 0.42f), at(-0.065f, 0.28f)}));
    c.Fill(Grown(hull, 0.008f), Brush::Gradient(at(-0.07f, 0.0f), Hex(0xffffff), at(0.07f, 0.0f), Hex(0xb8c4d8)));
    // Colours the nose by clipping a triangle to the hull. The triangle is wider than the nose all
    // the way up, so the outline comes from the hull, grown by the same 0.008 as in the fill
    // above.
    c.Fill(Intersect(Grown(hull, 0.008f), Polygon({at(-0.2f, 0.3f), at(0.2f, 0.3f), at(0.0f, 0.5f)})), Hex(0xd8302e));
    c.Fill(Circle(at(0.0f, 0.2f), 0.035f), Hex(0x3a4a6a));
    c.Fill(Circle(at(0.0f, 0.2f), 0.025f), Brush::Gradient(at(-0.02f, 0.22f), Hex(0xaaf0ff), at(0.02f, 0.18f), Hex(0x3a8ad0)));
    c.Fill(Polygon({at(-0.01f, 0.0f), at(0.01f, 0.0f), at(0.01f, 0.1f), at(-0.01f, 0.1f)}), Hex(0xd8302e));
    // A comet streaking across.
    c.Fill(Polygon({{0.02f, 0.52f}, {0.22f, 0.62f}, {0.225f, 0.61f}}), Brush::Gradient({0.02f, 0.52f}, Hex(0xffffff, 0.0f), {0.22f, 0.62f}, Hex(0xffffff, 0.9f)));
    c.Fill(Circle({0.222f, 0.616f}, 0.008f), Hex(0xffffff));
}

void PaintHedgehog(Canvas& c) {
    c.Background(Brush::Vertical(0.4f, Hex(0xffe6b0), 1.0f, Hex(0xf2a66a)));
    c.Glow({0.7f, 0.8f}, 0.35f, Hex(0xfff4c8, 0.7f));
    // Autumn trees behind.
    for (const Vector3 tree : {Vector3{-0.2f, 0.4f, 0.5f}, Vector3{0.05f, 0.38f, 0.6f}, Vector3{0.3f, 0.42f, 0.45f}, Vector3{0.72f, 0.4f, 0.55f}, Vector3{0.98f, 0.38f, 0.6f}, Vector3{1.22f, 0.4f, 0.5f}})
        RoundTree(c, {tree.x, tree.y}, tree.z, static_cast<int>(tree.x * 10.0f) % 2 == 0 ? Hex(0xe8702a) : Hex(0xd8a030), Hex(0x6a4028));
    c.Fill(Below(Rolling(0.34f, 0.03f, 5.0f, 1.0f), 0.4f), Brush::Vertical(0.0f, Hex(0x8a6a30), 0.38f, Hex(0xc49a4a)));
    Scatter scatter(113);
    const Color leaves[] = {Hex(0xe8502a), Hex(0xf0a02a), Hex(0xc8382a), Hex(0xd8b83a)};
    for (int i = 0; i < 60; ++i)
        c.Fill(Ellipse({scatter.Next(-0.5f, 1.5f), scatter.Next(0.0f, 0.3f)}, {0.02f, 0.01f}, scatter.Next(0.0f, 180.0f)), leaves[i % 4]);
    for (int i = 0; i < 14; ++i)
        c.Fill(Ellipse({scatter.Next(-0.4f, 1.4f), scatter.Next(0.45f, 0.95f)}, {0.016f, 0.008f}, scatter.Next(0.0f, 180.0f)), leaves[i % 4]);
    // Mushrooms.
    const auto mushroom = [&](Vector2 base, float size) {
        c.Fill(Box(base + Vector2{-size * 0.18f, 0.0f}, base + Vector2{size * 0.18f, size * 0.7f}, size * 0.08f), Hex(0xfff2dc));
        // The band cuts the ellipse off at 0.6 of the size above base, which gives the cap its
        // flat underside; 2.0 is merely a height above the picture. The stem ends at 0.7, so it
        // runs up behind the cap and leaves no gap.
        const Area cap = Intersect(Ellipse(base + Vector2{0.0f, size * 0.7f}, {size * 0.6f, size * 0.45f}), Band(base.y + size * 0.6f, 2.0f));
        c.Fill(cap, Hex(0xd8302e));
        for (const Vector2 dot : {Vector2{-0.3f, 0.85f}, Vector2{0.15f, 0.95f}, Vector2{0.35f, 0.78f}, Vector2{-0.05f, 1.05f}})
            c.Fill(Circle(base + dot * size, size * 0.07f), Hex(0xffffff));
    };
    mushroom({0.12f, 0.16f}, 0.12f);
    mushroom({0.2f, 0.14f}, 0.08f);
    mushroom({0.86f, 0.2f}, 0.1f);
    // The hedgehog: a fan of spines over a soft face.
    const Vector2 body{0.52f, 0.3f};
    c.Fill(Ellipse(body + Vector2{0.0f, -0.12f}, {0.26f, 0.03f}), Hex(0x5a3a1a, 0.35f), 0.02f);
    for (int k = 0; k < 40; ++k) {
        // Spreads 40 spines evenly from 20 to 170 degrees; dividing by 39 and not 40 puts the last
        // one on 170.
        const float angle = 20.0f + static_cast<float>(k) * 150.0f / 39.0f;
        const float reach = 0.22f + 0.02f * std::sin(static_cast<float>(k) * 2.3f);
        // The tip is moved 0.03 to the right while the foot is not, so the spines slant back, away
        // from the face on the left.
        const Vector2 tip = body + Vector2{0.03f, 0.0f} + Polar(angle, reach);
        // A foot 16 degrees wide against a step of about 3.8 degrees makes neighbouring spines
        // overlap, so the fan is closed near the body.
        const Vector2 left = body + Polar(angle - 8.0f, 0.1f);
        const Vector2 right = body + Polar(angle + 8.0f, 0.1f);
        c.Fill(Polygon({left, tip, right}), k % 2 ? Hex(0x5a3a24) : Hex(0x7a5236));
    }
    // The feet of the spines lie 0.1 from the centre and this ellipse reaches at least 0.13, so it
    // hides them.
    c.Fill(Ellipse(body, {0.2f, 0.13f}), Hex(0x6a4a2e));
    const Vector2 face = body + Vector2{-0.15f, -0.03f};
    c.Fill(Union(Ellipse(face, {0.11f, 0.09f}, 20.0f), Ellipse(face + Vector2{-0.08f, -0.03f}, {0.06f, 0.04f}, 10.0f)), Hex(0xe8c49a));
    c.Fill(Circle(face + Vector2{-0.14f, -0.035f}, 0.018f), Hex(0x2a1a14));
    c.Fill(Circle(face + Vector2{-0.01f, 0.025f}, 0.018f), Hex(0x1a120e));
    c.Fill(Circle(face + Vector2{-0.016f, 0.032f}, 0.006f), Hex(0xffffff));
    c.Fill(Ellipse(face + Vector2{0.01f, -0.03f}, {0.02f, 0.012f}), Hex(0xff8a8a, 0.5f));
    for (const float x : {-0.08f, 0.06f}) c.Fill(Ellipse(body + Vector2{x, -0.12f}, {0.03f, 0.015f}), Hex(0x4a2e1a));
    // An apple carried on its spines.
    c.Fill(Circle(body + Vector2{0.05f, 0.2f}, 0.04f), Brush::Gradient(body + Vector2{0.02f, 0.23f}, Hex(0xff6a4a), body + Vector2{0.08f, 0.17f}, Hex(0xb8202a)));
    c.Fill(Ellipse(body + Vector2{0.07f, 0.25f}, {0.02f, 0.008f}, 30.0f), Hex(0x4a9a3a));
}

void PaintTulipWindmill(Canvas& c) {
    c.Background(Brush::Vertical(0.45f, Hex(0xeaf8ff), 1.0f, Hex(0x64b4ec)));
    Cloud(c, {0.18f, 0.86f}, 0.24f, Hex(0xffffff), Hex(0xcfe4f4));
    Cloud(c, {0.92f, 0.74f}, 0.2f, Hex(0xffffff), Hex(0xcfe4f4));
    c.Fill(Below(Rolling(0.46f, 0.015f, 8.0f, 0.3f), 0.5f), Hex(0x8cc870));
    for (const float x : {-0.3f, 0.08f, 0.2f, 1.1f, 1.3f}) RoundTree(c, {x, 0.44f}, 0.1f, Hex(0x4a9a4a), Hex(0x6a4a2a));
    // Tulip rows running to the horizon.
    const Color rows[] = {Hex(0xe8303e), Hex(0xffd23a), Hex(0xff7ab0), Hex(0xf6f0ff), Hex(0xff8a2a), Hex(0xb05ae0)};
    for (int i = -5; i < 11; ++i) {
        // Rows start 0.22 apart at the bottom edge and close up to 0.03 at the horizon, which
        // gives the perspective. Row 3 is the reference, with both ends starting at 0.5; row -5
        // runs from -1.26 to 0.26.
        const float x0 = 0.5f + static_cast<float>(i - 3) * 0.22f;
        const float x1 = 0.5f + static_cast<float>(i - 3) * 0.03f;
        // Even rows are flowers and odd ones green. i starts below zero, and in C++ the remainder
        // of a negative number is never positive, so 12 is added before indexing: row -4 gives 8 %
        // 6 = 2. As i is even here, the field uses entries 0, 2 and 4 of rows.
        c.Fill(Polygon({{x0, 0.0f}, {x0 + 0.2f, 0.0f}, {x1 + 0.027f, 0.46f}, {x1, 0.46f}}), i % 2 == 0 ? rows[(i + 12) % 6] : Hex(0x4a9a3a));
    }
    Scatter scatter(127);
    for (int i = 0; i < 40; ++i) {
        const Vector2 at{scatter.Next(-0.5f, 1.5f), scatter.Next(0.0f, 0.12f)};
        c.Fill(Line(at, at - Vector2{0.0f, 0.04f}, 0.006f), Hex(0x2a7a2a));
        c.Fill(Union(Ellipse(at, {0.014f, 0.02f}), Polygon({at + Vector2{-0.014f, 0.0f}, at + Vector2{-0.01f, 0.03f}, at + Vector2{0.0f, 0.012f}, at + Vector2{0.01f, 0.03f}, at + Vector2{0.014f, 0.0f}})),
               rows[i % 6]);
    }
    // The windmill.
    const Vector2 base{0.66f, 0.4f};
    c.Fill(Polygon({base + Vector2{-0.09f, 0.0f}, base + Vector2{0.09f, 0.0f}, base + Vector2{0.05f, 0.32f}, base + Vector2{-0.05f, 0.32f}}), Brush::Gradient(base + Vector2{-0.09f, 0.0f}, Hex(0x8a5a3a), base + Vector2{0.09f, 0.0f}, Hex(0x5a3a2a)));
    c.Fill(Polygon({base + Vector2{-0.07f, 0.32f}, base + Vector2{0.07f, 0.32f}, base + Vector2{0.0f, 0.42f}}), Hex(0x3a4a5a));
    c.Fill(Box(base + Vector2{-0.025f, 0.0f}, base + Vector2{0.025f, 0.07f}, 0.012f), Hex(0x3a2a22));
    c.Fill(Box(base + Vector2{-0.02f, 0.16f}, base + Vector2{0.02f, 0.2f}, 0.004f), Hex(0xfff0b0));
    c.Fill(Box(base + Vector2{-0.1f, 0.08f}, base + Vector2{0.1f, 0.095f}), Hex(0xffffff));
    const Vector2 hub = base + Vector2{0.0f, 0.34f};
    for (const float angle : {25.0f, 115.0f, 205.0f, 295.0f}) {
        const Vector2 dir = Polar(angle, 1.0f);
        // This is dir turned by 90 degrees anticlockwise. Each sail is set off to this side of its
        // arm, so the four follow one another round the hub.
        const Vector2 side{-dir.y, dir.x};
        c.Fill(Line(hub, hub + dir * 0.3f, 0.012f), Hex(0x5a3a2a));
        c.FillOutlined(Polygon({hub + dir * 0.05f, hub + dir * 0.29f, hub + dir * 0.29f + side * 0.06f, hub + dir * 0.05f + side * 0.06f}), Hex(0xfff6ea), Hex(0x8a6a4a), 0.006f);
    }
    c.Fill(Circle(hub, 0.02f), Hex(0x3a2a22));
}

void PaintParrot(Canvas& c) {
    c.Background(Brush::Vertical(0.0f, Hex(0x0e4a3a), 1.0f, Hex(0x4ab88a)));
    c.Glow({0.6f, 0.9f}, 0.4f, Hex(0xfff6b0, 0.5f));
    // Light through the canopy, then layers of leaves.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.2f + static_cast<float>(i) * 0.25f;
        c.Fill(Polygon({{x, 1.0f}, {x + 0.07f, 1.0f}, {x - 0.08f, 0.0f}, {x - 0.18f, 0.0f}}), Brush::Vertical(0.0f, Hex(0xffffff, 0.0f), 1.0f, Hex(0xfff6c0, 0.22f)));
    }
    Scatter scatter(131);
    // at is the foot of the leaf: the ellipse is centred half a length along dir, so the leaf
    // grows out from at and does not lie around it.
    const auto leaf = [&](Vector2 at, float length, float angle, Color colour) {
        const Vector2 dir = Polar(angle, 1.0f);
        c.Fill(Ellipse(at + dir * length * 0.5f, {length * 0.5f, length * 0.2f}, angle), colour);
        c.Fill(Line(at, at + dir * length * 0.95f, length * 0.02f), Mix(colour, Hex(0xffffff), 0.3f));
    };
    for (int i = 0; i < 26; ++i)
        leaf({scatter.Next(-0.5f, 1.5f), scatter.Next(0.0f, 1.0f)}, scatter.Next(0.12f, 0.24f), scatter.Next(0.0f, 360.0f), i % 2 ? Hex(0x1e6a48) : Hex(0x2a8050));
    // Odd leaves start on the left and even ones on the right, which keeps their feet out of x
    // 0.15 to 0.85, where the bird sits.
    for (int i = 0; i < 12; ++i)
        leaf({i % 2 ? scatter.Next(-0.5f, 0.15f) : scatter.Next(0.85f, 1.5f), scatter.Next(0.0f, 1.0f)}, scatter.Next(0.2f, 0.32f), scatter.Next(0.0f, 360.0f), Hex(0x3aa860));
    // Flowers of the jungle.
    for (const Vector2 at : {Vector2{0.1f, 0.2f}, Vector2{0.9f, 0.62f}, Vector2{0.84f, 0.14f}})
        for (int k = 0; k < 5; ++k) c.Fill(Ellipse(at + Polar(static_cast<float>(k) * 72.0f, 0.03f), {0.035f, 0.015f}, static_cast<float>(k) * 72.0f), Hex(0xff4a8a));
    // The branch and the macaw on it.
    c.Fill(Grown(Polygon({{-0.6f, 0.3f}, {1.6f, 0.36f}, {1.6f, 0.39f}, {-0.6f, 0.34f}}), 0.012f), Brush::Vertical(0.28f, Hex(0x4a2e1a), 0.4f, Hex(0x8a5a36)));
    const Vector2 body{0.5f, 0.52f};
    c.Fill(Polygon({body + Vector2{-0.02f, -0.12f}, body + Vector2{0.05f, -0.12f}, body + Vector2{0.12f, -0.42f}, body + Vector2{0.08f, -0.44f}}), Hex(0x2a6ad0));
    c.Fill(Polygon({body + Vector2{0.0f, -0.12f}, body + Vector2{0.04f, -0.12f}, body + Vector2{0.06f, -0.36f}}), Hex(0xffd23a));
    c.Fill(Ellipse(body, {0.1f, 0.17f}, -10.0f), Brush::Vertical(body.y - 0.17f, Hex(0xc01e2a), body.y + 0.17f, Hex(0xf0403a)));
    // The wing is three ellipses, yellow, green and blue, each smaller and lower than the one
    // before, so a rim of the earlier colour stays visible.
    c.Fill(Ellipse(body + Vector2{0.05f, -0.02f}, {0.06f, 0.14f}, -15.0f), Hex(0xffd23a));
    c.Fill(Ellipse(body + Vector2{0.07f, -0.06f}, {0.05f, 0.1f}, -15.0f), Hex(0x2aa05a));
    c.Fill(Ellipse(body + Vector2{0.08f, -0.1f}, {0.04f, 0.07f}, -15.0f), Hex(0x2a6ad0));
    const Vector2 head = body + Vector2{-0.03f, 0.17f};
    c.Fill(Circle(head, 0.075f), Hex(0xe8302e));
    c.Fill(Ellipse(head + Vector2{-0.02f, 0.0f}, {0.04f, 0.035f}), Hex(0xffffff));
    for (int k = 0; k < 3; ++k) c.Fill(Line(head + Vector2{-0.045f, -0.012f + 0.012f * static_cast<float>(k)}, head + Vector2{-0.01f, -0.01f + 0.012f * static_cast<float>(k)}, 0.003f), Hex(0x3a2a2a, 0.6f));
    c.Fill(Circle(head + Vector2{-0.02f, 0.005f}, 0.013f), Hex(0x1a120e));
    c.Fill(Circle(head + Vector2{-0.024f, 0.01f}, 0.004f), Hex(0xffffff));
    c.Fill(Union(Ellipse(head + Vector2{-0.08f, -0.02f}, {0.04f, 0.035f}, 20.0f), Polygon({head + Vector2{-0.1f, 0.0f}, head + Vector2{-0.06f, 0.01f}, head + Vector2{-0.09f, -0.07f}})), Hex(0x2a2a2e));
    c.Fill(Ellipse(head + Vector2{-0.075f, -0.005f}, {0.02f, 0.012f}, 20.0f), Hex(0xe8e0d0));
    // The feet take x from the body but y from the branch, whose top is near 0.37 here. Raising
    // the body alone would leave them behind.
    for (const float x : {-0.03f, 0.03f}) c.Fill(Ellipse({body.x + x, 0.36f}, {0.015f, 0.022f}), Hex(0x5a5a5a));
}

void PaintCityLights(Canvas& c) {
    c.Background(Brush::Vertical(0.3f, Hex(0x6a3a8a), 1.0f, Hex(0x0c1030)));
    Scatter scatter(137);
    Stars(c, scatter, 30, {-0.5f, 0.7f}, {1.5f, 1.0f}, Hex(0xfff6e0));
    c.Glow({0.78f, 0.86f}, 0.18f, Hex(0xfff2c0, 0.6f));
    c.Fill(Circle({0.78f, 0.86f}, 0.06f), Hex(0xfff4d0));
    Cloud(c, {0.42f, 0.9f}, 0.2f, Hex(0x8a6aa8, 0.7f), Hex(0x4a3a70, 0.7f));
    // Fills the width with buildings of random size standing on base. It has its own Scatter, so
    // one row of houses can change without disturbing the other row or the lights on the water.
    const auto skyline = [&](float base, float top, Color wall, Color light, float windowChance, std::uint32_t seed) {
        Scatter s(seed);
        // x moves on at the end of the body, by the width of the building. That width is at least
        // 0.06, so the loop is sure to end; a lower limit of 0 would put that at risk.
        for (float x = -0.55f; x < 1.55f;) {
            const float w = s.Next(0.06f, 0.14f);
            // The upper limit is top - base, 0.4 and 0.32 in the two calls, and has to stay above
            // the lower limit of 0.1. A pointed roof can still rise 0.05 over top.
            const float h = s.Next(0.1f, top - base);
            c.Fill(Box({x, base}, {x + w - 0.006f, base + h}), wall);
            if (s.Next() < 0.25f) c.Fill(Polygon({{x, base + h}, {x + w - 0.006f, base + h}, {x + (w - 0.006f) * 0.5f, base + h + 0.05f}}), wall);
            // One number is drawn for each window place, lit or not, so changing windowChance
            // leaves the buildings themselves as they are. The margins keep the last window inside
            // the wall.
            for (float wy = base + 0.02f; wy < base + h - 0.02f; wy += 0.03f)
                for (float wx = x + 0.012f; wx < x + w - 0.02f; wx += 0.022f)
                    if (s.Next() < windowChance) c.Fill(Box({wx, wy}, {wx + 0.01f, wy + 0.014f}), light);
            x += w;
        }
    };
    skyline(0.35f, 0.75f, Hex(0x2a2456), Hex(0xffd27a, 0.7f), 0.35f, 5);
    skyline(0.3f, 0.62f, Hex(0x1a163a), Hex(0xffe08a), 0.45f, 9);
    // The river with the lights in it, and a bridge over.
    c.Fill(Band(0.0f, 0.3f), Brush::Vertical(0.0f, Hex(0x0a0c28), 0.3f, Hex(0x2a2050)));
    for (int i = 0; i < 60; ++i) {
        const Vector2 at{scatter.Next(-0.5f, 1.5f), scatter.Next(0.04f, 0.28f)};
        const Color glint = i % 3 == 0 ? Hex(0xff7ab0, 0.6f) : Hex(0xffd27a, 0.6f);
        c.Fill(Line(at, at + Vector2{scatter.Next(0.02f, 0.06f), 0.0f}, 0.005f), glint);
    }
    c.Fill(Band(0.29f, 0.31f), Hex(0x3a3060));
    const Area deck = Band(0.36f, 0.38f);
    c.Fill(deck, Hex(0x5a4a8a));
    // The 0.2 spacing carries the whole bridge: piers and lamps stand at x, and the curve between
    // two piers is an ellipse centred at x + 0.1 with a half-width of 0.1. A new spacing needs new
    // numbers there.
    for (int i = -3; i < 9; ++i) {
        const float x = static_cast<float>(i) * 0.2f;
        c.Fill(Box({x - 0.012f, 0.31f}, {x + 0.012f, 0.36f}), Hex(0x4a3a7a));
        c.Fill(Cut(Intersect(Ellipse({x + 0.1f, 0.36f}, {0.1f, 0.05f}), Band(0.31f, 0.36f)), Ellipse({x + 0.1f, 0.355f}, {0.088f, 0.042f})), Hex(0x4a3a7a));
        c.Glow({x, 0.39f}, 0.025f, Hex(0xffe08a, 0.9f));
        c.Fill(Circle({x, 0.39f}, 0.006f), Hex(0xfff6d0));
    }
    // A little boat with its lamp.
    c.Fill(Polygon({{0.3f, 0.14f}, {0.48f, 0.14f}, {0.45f, 0.11f}, {0.33f, 0.11f}}), Hex(0x1a1430));
    c.Glow({0.45f, 0.17f}, 0.04f, Hex(0xff9a4a, 0.9f));
    for (int i = 0; i < 8; ++i) Bird(c, {scatter.Next(0.1f, 0.5f), scatter.Next(0.8f, 0.95f)}, 0.03f, Hex(0x1a163a, 0.6f));
}

void PaintBumblebee(Canvas& c) {
    c.Background(Brush::Vertical(0.4f, Hex(0xfffbe0), 1.0f, Hex(0x9ad8f2)));
    Cloud(c, {0.82f, 0.88f}, 0.22f, Hex(0xffffff), Hex(0xd8eaf4));
    Cloud(c, {0.16f, 0.9f}, 0.18f, Hex(0xffffff), Hex(0xd8eaf4));
    c.Glow({0.4f, 0.92f}, 0.12f, Hex(0xfff2a0, 0.8f));
    c.Fill(Below(Rolling(0.3f, 0.04f, 5.0f, 0.5f), 0.36f), Hex(0x8ccc64));
    // The sunflowers draw from this as well, 24 numbers each for their seeds, so adding one
    // changes the meadow flowers painted after them.
    Scatter scatter(139);
    // Sunflowers standing tall.
    const auto sunflower = [&](Vector2 head, float r) {
        c.Fill(Line({head.x, 0.0f}, head, r * 0.18f), Hex(0x3a8a2a));
        c.Fill(Ellipse({head.x + r * 0.5f, head.y * 0.45f}, {r * 0.5f, r * 0.2f}, 30.0f), Hex(0x4a9a3a));
        // Sixteen petals 22.5 degrees apart close the circle. They reach from 0.37 to 1.13 of r,
        // so the disc of 0.45 r painted next hides their inner ends.
        for (int k = 0; k < 16; ++k) {
            const float angle = static_cast<float>(k) * 22.5f;
            c.Fill(Ellipse(head + Polar(angle, r * 0.75f), {r * 0.38f, r * 0.13f}, angle), k % 2 ? Hex(0xffc21e) : Hex(0xffd84a));
        }
        c.Fill(Circle(head, r * 0.45f), Brush::Radial(head, Hex(0x8a5a2a), r * 0.45f, Hex(0x4a2e1a)));
        for (int k = 0; k < 12; ++k) c.Fill(Circle(head + Vector2{scatter.Next(-r * 0.3f, r * 0.3f), scatter.Next(-r * 0.3f, r * 0.3f)}, r * 0.04f), Hex(0x2a1a10));
    };
    sunflower({0.14f, 0.56f}, 0.11f);
    sunflower({0.86f, 0.46f}, 0.13f);
    sunflower({-0.25f, 0.44f}, 0.12f);
    sunflower({1.25f, 0.6f}, 0.1f);
    for (int i = 0; i < 24; ++i) {
        const Vector2 at{scatter.Next(-0.5f, 1.5f), scatter.Next(0.02f, 0.22f)};
        Flower(c, at, 0.024f, i % 3 == 0 ? Hex(0xb07ae8) : (i % 3 == 1 ? Hex(0xffffff) : Hex(0xff7ab0)), Hex(0xffd23a));
    }
    // A dotted flight path behind the bee.
    for (int k = 0; k < 12; ++k) {
        const float t = static_cast<float>(k) / 12.0f;
        c.Fill(Circle({0.05f + t * 0.35f, 0.3f + 0.12f * std::sin(t * 9.0f)}, 0.006f), Hex(0x6a5a3a, 0.5f));
    }
    // The bee.
    const Vector2 body{0.52f, 0.52f};
    for (const float side : {-1.0f, 1.0f})
        c.Fill(Ellipse(body + Vector2{side * 0.08f, 0.15f}, {0.09f, 0.13f}, side * -25.0f), Hex(0xe8f6ff, 0.75f));
    // Kept in a variable so that the stripes can be clipped to it: their half-height is 0.3
    // against its 0.15, and they would stick out above and below.
    const Area torso = Ellipse(body, {0.2f, 0.15f}, 10.0f);
    c.Fill(torso, Hex(0xffc21e));
    for (const float x : {-0.06f, 0.04f, 0.14f}) c.Fill(Intersect(torso, Ellipse(body + Vector2{x, 0.0f}, {0.03f, 0.3f}, 10.0f)), Hex(0x2a1e14));
    c.Fill(Polygon({body + Vector2{0.19f, 0.0f}, body + Vector2{0.26f, -0.02f}, body + Vector2{0.19f, -0.04f}}), Hex(0x2a1e14));
    c.Fill(Ellipse(body + Vector2{-0.03f, 0.08f}, {0.1f, 0.025f}, 10.0f), Hex(0xffffff, 0.35f));
    const Vector2 head = body + Vector2{-0.2f, 0.0f};
    c.Fill(Circle(head, 0.085f), Hex(0x2a1e14));
    c.Fill(Circle(head + Vector2{-0.03f, 0.02f}, 0.026f), Hex(0xffffff));
    c.Fill(Circle(head + Vector2{-0.036f, 0.02f}, 0.014f), Hex(0x101010));
    c.Fill(Ellipse(head + Vector2{-0.04f, -0.035f}, {0.02f, 0.012f}), Hex(0xff8a8a, 0.6f));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 tip = head + Vector2{-0.03f + side * 0.03f, 0.15f};
        c.Fill(Line(head + Vector2{side * 0.02f, 0.06f}, tip, 0.006f), Hex(0x2a1e14));
        c.Fill(Circle(tip, 0.012f), Hex(0x2a1e14));
    }
    // A drip of honey from a comb in the corner.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows move by 0.035, half the column step, so their cells sit between those of
            // the row above. The centres all lie beyond x 1.
            const Vector2 at{1.02f + static_cast<float>(col) * 0.07f + (row % 2) * 0.035f, 0.98f - static_cast<float>(row) * 0.06f};
            std::vector<Vector2> hex;
            // Six corners 60 degrees apart, starting at 30, so the second one points straight up
            // and the cell has upright sides.
            for (int k = 0; k < 6; ++k) hex.push_back(at + Polar(30.0f + static_cast<float>(k) * 60.0f, 0.036f));
            c.FillOutlined(Polygon(hex), Hex(0xf6b21e), Hex(0xc47a14), 0.006f);
        }
}

void PaintFairyCastle(Canvas& c) {
    c.Background(Brush::Vertical(0.4f, Hex(0xffe4f0), 1.0f, Hex(0x8ac4f4)));
    // A rainbow behind the castle.
    const Color bands[] = {Hex(0xff5a5a), Hex(0xffa23a), Hex(0xffe04a), Hex(0x6ad06a), Hex(0x5aa8ff), Hex(0xa06ae0)};
    for (int i = 0; i < 6; ++i) {
        // The inner radius of a band, r - 0.035, is the outer radius of the next, so the six join
        // without a gap. An overlap would show, as the bands are translucent. The first goes from
        // 0.62 to 0.585 and the last from 0.445 to 0.41.
        const float r = 0.62f - static_cast<float>(i) * 0.035f;
        c.Fill(Cut(Circle({0.5f, 0.3f}, r), Circle({0.5f, 0.3f}, r - 0.035f)), Color{glm::vec3(bands[i]), 0.55f});
    }
    Cloud(c, {0.1f, 0.82f}, 0.26f, Hex(0xffffff), Hex(0xe0d0f0));
    Cloud(c, {0.92f, 0.9f}, 0.22f, Hex(0xffffff), Hex(0xe0d0f0));
    c.Fill(Below(Rolling(0.3f, 0.06f, 4.0f, 1.0f), 0.38f), Brush::Vertical(0.2f, Hex(0x6ab85a), 0.36f, Hex(0x9ad87a)));
    // The castle on its hill.
    const Color wall = Hex(0xf6e8f4);
    const Color shade = Hex(0xd8c4e0);
    const Color roof = Hex(0x8a4ad0);
    // w is half the width and h the height of the wall alone. The roof adds 3.2 w and the flagpole
    // 0.05: the tower at x 0.5 has its wall up to 0.69, the point of its roof at 0.898 and the end
    // of the pole at 0.948.
    const auto tower = [&](float x, float bottom, float w, float h) {
        c.Fill(Box({x - w, bottom}, {x + w, bottom + h}), Brush::Gradient({x - w, 0.0f}, wall, {x + w, 0.0f}, shade));
        c.Fill(Polygon({{x - w * 1.3f, bottom + h}, {x + w * 1.3f, bottom + h}, {x, bottom + h + w * 3.2f}}), Brush::Gradient({x - w, 0.0f}, Hex(0xb07aff), {x + w, 0.0f}, roof));
        c.Fill(Line({x, bottom + h + w * 3.2f}, {x, bottom + h + w * 3.2f + 0.05f}, 0.004f), Hex(0x5a3a4a));
        c.Fill(Polygon({{x, bottom + h + w * 3.2f + 0.05f}, {x + 0.04f, bottom + h + w * 3.2f + 0.04f}, {x, bottom + h + w * 3.2f + 0.03f}}), Hex(0xff4a7a));
        c.Fill(Box({x - w * 0.3f, bottom + h * 0.6f}, {x + w * 0.3f, bottom + h * 0.8f}, w * 0.3f), Hex(0x4a3a7a));
    };
    c.Fill(Box({0.3f, 0.3f}, {0.7f, 0.52f}), Brush::Gradient({0.3f, 0.0f}, wall, {0.7f, 0.0f}, shade));
    // Blocks of 0.03 with gaps of 0.02. The first and last are covered by the corner towers, which
    // are painted afterwards.
    for (int k = 0; k < 8; ++k) {
        const float x = 0.3f + static_cast<float>(k) * 0.05f;
        c.Fill(Box({x, 0.52f}, {x + 0.03f, 0.55f}), wall);
    }
    tower(0.3f, 0.3f, 0.05f, 0.34f);
    tower(0.7f, 0.3f, 0.05f, 0.34f);
    tower(0.5f, 0.45f, 0.065f, 0.24f);
    tower(0.42f, 0.5f, 0.03f, 0.12f);
    c.Fill(Union(Box({0.46f, 0.3f}, {0.54f, 0.38f}), Circle({0.5f, 0.38f}, 0.04f)), Hex(0x6a3a2a));
    for (const float x : {0.38f, 0.62f}) c.Fill(Box({x - 0.015f, 0.42f}, {x + 0.015f, 0.46f}, 0.015f), Hex(0x4a3a7a));
    // A winding path, flowers and sparkles.
    c.Fill(Polygon({{0.46f, 0.3f}, {0.54f, 0.3f}, {0.7f, 0.0f}, {0.3f, 0.0f}}), Brush::Vertical(0.0f, Hex(0xe8c890), 0.3f, Hex(0xf6e0b0)));
    Scatter scatter(149);
    for (int i = 0; i < 30; ++i) {
        const Vector2 at{scatter.Next(-0.5f, 1.5f), scatter.Next(0.02f, 0.26f)};
        // Skips flowers that would land on the path, which is 0.3 to 0.7 wide at the bottom edge.
        // Both numbers are drawn by then, so the other flowers stay where they are.
        if (at.x > 0.3f && at.x < 0.7f) continue;
        Flower(c, at, 0.022f, bands[i % 6], Hex(0xffffff));
    }
    // Painted last, so that the sparkles lie over the castle too.
    Stars(c, scatter, 16, {0.1f, 0.5f}, {0.9f, 0.95f}, Hex(0xffffff));
}

}  // namespace Korvane::MosaicArt
