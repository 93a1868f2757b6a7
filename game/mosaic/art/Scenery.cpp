/*
 * Builds skyline height functions and paints props that pictures place by a position and a size.
 * Most prop measurements are fractions of that size, so a prop keeps its shape at different
 * scales, and layers go from dark to light because later fills cover earlier ones. Stars and
 * Ripples take the caller's Scatter by reference and advance it.
 */
#include "game/mosaic/art/Scenery.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane::MosaicArt {

// The returned function owns the points. It needs at least one, in ascending x order.
std::function<float(float)> Profile(std::vector<Vector2> points) {
    return [points = std::move(points)](float x) {
        if (x <= points.front().x) return points.front().y;
        for (std::size_t i = 1; i < points.size(); ++i) {
            // The tests before this one failed, so x is greater than points[i - 1].x and the
            // divisor below is positive, even when neighbouring points share an x. Between {0,
            // 0.46} and {0.18, 0.74}, x 0.09 gives t 0.5 and height 0.60.
            if (x <= points[i].x) {
                const float t = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
                return points[i - 1].y + (points[i].y - points[i - 1].y) * t;
            }
        }
        return points.back().y;
    };
}

std::function<float(float)> Rolling(float base, float amplitude, float frequency, float phase) {
    return [=](float x) {
        // The weights add up to 1, so the result stays within base plus or minus amplitude;
        // callers can choose the upper limit for Below from that.
        return base + amplitude * (0.65f * std::sin(x * frequency + phase) +
                                   0.35f * std::sin(x * frequency * 2.3f + phase * 1.7f));
    };
}

void PineTree(Canvas& canvas, Vector2 base, float height, Color dark, Color light) {
    const float w = height * 0.42f;
    canvas.Fill(Box({base.x - w * 0.08f, base.y}, {base.x + w * 0.08f, base.y + height * 0.25f}), Hex(0x5a3a24));
    // Tiers span 0.15 to 0.60, 0.40 to 0.85 and 0.65 to 1.10 of height, so each upper one covers
    // the tip below and the tree ends a tenth above height.
    for (int tier = 0; tier < 3; ++tier) {
        const float bottom = base.y + height * (0.15f + 0.25f * static_cast<float>(tier));
        const float half = w * (1.0f - 0.25f * static_cast<float>(tier));
        const float top = bottom + height * 0.45f;
        canvas.Fill(Polygon({{base.x - half, bottom}, {base.x + half, bottom}, {base.x, top}}), dark);
        // The lit side.
        canvas.Fill(Polygon({{base.x, bottom + height * 0.03f}, {base.x + half * 0.85f, bottom + height * 0.03f},
                             {base.x, top - height * 0.02f}}),
                    light);
    }
}

void RoundTree(Canvas& canvas, Vector2 base, float height, Color leaves, Color trunk) {
    const float r = height * 0.32f;
    // Placed one radius below the full height, so the main circle's top lands exactly at base.y +
    // height.
    const Vector2 crown{base.x, base.y + height - r};
    canvas.Fill(Polygon({{base.x - r * 0.16f, base.y}, {base.x + r * 0.16f, base.y}, {base.x + r * 0.1f, crown.y},
                         {base.x - r * 0.1f, crown.y}}),
                trunk);
    const Color shade = Mix(leaves, Hex(0x1d3b2a), 0.35f);
    canvas.Fill(Union(Circle(crown, r), Union(Circle(crown + Vector2{-r * 0.7f, -r * 0.35f}, r * 0.7f),
                                              Circle(crown + Vector2{r * 0.7f, -r * 0.35f}, r * 0.7f))),
                shade);
    // Smaller and shifted up and left, so the shade colour stays visible on the right and
    // underneath.
    canvas.Fill(Union(Circle(crown + Vector2{-r * 0.08f, r * 0.1f}, r * 0.85f),
                      Circle(crown + Vector2{-r * 0.6f, -r * 0.2f}, r * 0.55f)),
                leaves);
    canvas.Fill(Circle(crown + Vector2{-r * 0.35f, r * 0.4f}, r * 0.28f), Mix(leaves, Hex(0xffffff), 0.25f));
}

void Cloud(Canvas& canvas, Vector2 centre, float width, Color body, Color shade) {
    const float r = width * 0.22f;
    const auto puffs = [&](Vector2 offset) {
        const Vector2 c = centre + offset;
        return Union(Union(Circle(c + Vector2{-width * 0.25f, 0.0f}, r * 0.9f), Circle(c + Vector2{0.0f, r * 0.5f}, r * 1.25f)),
                     Union(Circle(c + Vector2{width * 0.27f, r * 0.1f}, r),
                           Box(c + Vector2{-width * 0.45f, -r * 0.8f}, c + Vector2{width * 0.45f, r * 0.2f}, r * 0.8f)));
    };
    // The same outline is painted twice; lowering the first copy by 0.18r leaves a shaded rim
    // under the body.
    canvas.Fill(puffs({0.0f, -r * 0.18f}), shade);
    canvas.Fill(puffs({-r * 0.08f, 0.0f}), body);
}

void Bird(Canvas& canvas, Vector2 at, float span, Color colour) {
    const float w = span * 0.14f;
    canvas.Fill(Union(Line(at + Vector2{-span * 0.5f, span * 0.12f}, at + Vector2{-span * 0.22f, span * 0.2f}, w),
                      Line(at + Vector2{-span * 0.22f, span * 0.2f}, at, w)),
                colour);
    canvas.Fill(Union(Line(at + Vector2{span * 0.5f, span * 0.12f}, at + Vector2{span * 0.22f, span * 0.2f}, w),
                      Line(at + Vector2{span * 0.22f, span * 0.2f}, at, w)),
                colour);
}

void Flower(Canvas& canvas, Vector2 centre, float radius, Color petals, Color heart) {
    for (int i = 0; i < 5; ++i) {
        // The 18 degree offset makes the second petal, at 90 degrees, point straight up.
        const float angle = static_cast<float>(i) * 72.0f + 18.0f;
        const Vector2 dir{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        canvas.Fill(Ellipse(centre + dir * radius * 0.55f, {radius * 0.5f, radius * 0.32f}, angle), petals);
    }
    canvas.Fill(Circle(centre, radius * 0.3f), heart);
}

void Stars(Canvas& canvas, Scatter& scatter, int count, Vector2 min, Vector2 max, Color colour) {
    for (int i = 0; i < count; ++i) {
        const Vector2 at{scatter.Next(min.x, max.x), scatter.Next(min.y, max.y)};
        const float size = scatter.Next(0.004f, 0.009f);
        canvas.Glow(at, size * 3.0f, Color{glm::vec3(colour), colour.a * 0.5f});
        // This draw happens for each star whichever branch follows, so a star always takes four
        // draws.
        if (scatter.Next() < 0.3f) {  // a few sparkle as four-pointed stars
            canvas.Fill(Union(Ellipse(at, {size * 2.2f, size * 0.45f}), Ellipse(at, {size * 0.45f, size * 2.2f})), colour);
        } else {
            canvas.Fill(Circle(at, size * 0.7f), colour);
        }
    }
}

void Ripples(Canvas& canvas, Scatter& scatter, int count, Vector2 min, Vector2 max, Color colour) {
    for (int i = 0; i < count; ++i) {
        const Vector2 at{scatter.Next(min.x, max.x), scatter.Next(min.y, max.y)};
        // The limits bound the left end; a stroke may run up to 0.08 past max.x.
        const float length = scatter.Next(0.03f, 0.08f);
        canvas.Fill(Line(at, at + Vector2{length, 0.0f}, 0.006f), colour);
    }
}

}  // namespace Korvane::MosaicArt
