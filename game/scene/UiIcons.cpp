/*
 * Paints the interface's white icons and the two switch pictures in code and registers them as
 * sprites under the names from the header. Most shapes are signed distances, negative inside:
 * taking the maximum of one shape and the negative of another cuts the second out of the first.
 * Coordinates are pixels with y growing upwards. RegisterUiIcons pairs each name with its painter
 * and size, and Paint skips names that are already registered.
 */
#include "game/scene/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/Pixmap.h"
#include "engine/render/Sprite.h"

namespace Korvane::UiIcons {
namespace {

using engine::Pixmap;
using engine::Vector2;
namespace Sdf = engine::Sdf;

constexpr engine::Color kWhite{1.0f};
// The painters below use literal coordinates for a 128-pixel square, so changing this alone would
// not scale the icons.
constexpr int kIconSize = 128;
constexpr float kPi = std::numbers::pi_v<float>;

void PaintMusic(Pixmap& p) {
    p.FillPolygon({{50, 100}, {108, 116}, {108, 100}, {50, 84}}, kWhite);  // the beam
    p.DrawLine({52, 36}, {52, 98}, 9.0f, kWhite);
    p.DrawLine({104, 24}, {104, 112}, 9.0f, kWhite);
    // Stretching the y offset by 1.35 before measuring flattens the circle into an oval note head:
    // 17 either side across, but only 17 / 1.35 = 12.6 up and down.
    p.Fill([](Vector2 q) { return Sdf::Circle({q.x, 36.0f + (q.y - 36.0f) * 1.35f}, {38, 36}, 17.0f); }, kWhite);
    p.Fill([](Vector2 q) { return Sdf::Circle({q.x, 24.0f + (q.y - 24.0f) * 1.35f}, {90, 24}, 17.0f); }, kWhite);
}

// An arc of a ring between two angles (radians), as a distance.
float Arc(Vector2 q, Vector2 centre, float radius, float halfWidth, float halfAngle) {
    const Vector2 d = q - centre;
    const float angle = std::atan2(d.y, d.x);
    // The arc is centred on the positive x axis. Within its angles the distance is that to the
    // ring's band: radius 22 with half-width 5.5 fills from 16.5 to 27.5.
    if (std::abs(angle) <= halfAngle) return std::abs(glm::length(d) - radius) - halfWidth;
    // Beyond those angles the nearer of the two ends counts, which gives the arc round caps. The
    // lower end mirrors the upper one.
    const Vector2 end{std::cos(halfAngle) * radius, std::sin(halfAngle) * radius};
    const float toEnd = std::min(glm::length(d - end), glm::length(d - Vector2{end.x, -end.y}));
    return toEnd - halfWidth;
}

void PaintSounds(Pixmap& p) {
    p.FillPolygon({{14, 48}, {38, 48}, {66, 20}, {66, 108}, {38, 80}, {14, 80}}, kWhite);
    // Both waves share the middle of the speaker's front edge, x = 66 and y = (20 + 108) / 2 = 64.
    // The inner one ends at 27.5 and the outer one starts at 38.5, so 11 pixels stay clear between
    // them.
    p.Fill([](Vector2 q) { return Arc(q, {66, 64}, 22.0f, 5.5f, 0.85f); }, kWhite);
    p.Fill([](Vector2 q) { return Arc(q, {66, 64}, 44.0f, 5.5f, 0.85f); }, kWhite);
}

void PaintVibra(Pixmap& p) {
    p.Fill([](Vector2 q) {
        return std::max(Sdf::RoundedRect(q, {40, 14}, {88, 114}, 12.0f), -Sdf::RoundedRect(q, {48, 28}, {80, 100}, 4.0f));
    }, kWhite);
    // Mirrors one zigzag to both sides of the phone: x runs between 24 and 14 on the left, and
    // between 104 and 114 on the right.
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64.0f + side * 40.0f;
        const float out = side * 10.0f;
        p.DrawLine({x, 36}, {x + out, 50}, 6.0f, kWhite);
        p.DrawLine({x + out, 50}, {x, 64}, 6.0f, kWhite);
        p.DrawLine({x, 64}, {x + out, 78}, 6.0f, kWhite);
        p.DrawLine({x + out, 78}, {x, 92}, 6.0f, kWhite);
    }
}

void PaintGear(Pixmap& p) {
    const Vector2 c{64, 64};
    constexpr int kTeeth = 8;
    std::vector<Vector2> outline;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two points out at the tip, two in at the root.
        const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / (kTeeth * 4);
        // The 32 points lie 11.25 degrees apart, so points 0 and 1 form a tip at radius 60, points
        // 2 and 3 a root at radius 44, and point 4 starts the next tooth.
        const float r = (i % 4 == 0 || i % 4 == 1) ? 60.0f : 44.0f;
        outline.push_back(c + Vector2{std::cos(angle), std::sin(angle)} * r);
    }
    p.Fill([&](Vector2 q) { return std::max(Sdf::Polygon(q, outline), -Sdf::Circle(q, c, 18.0f)); }, kWhite);
}

void PaintReset(Pixmap& p) {
    const Vector2 c{64, 60};
    // Three quarters of a ring, open at the top right, with an arrow head at its end.
    p.Fill([c](Vector2 q) {
        const Vector2 d = q - c;
        const float angle = std::atan2(d.y, d.x);
        const float ring = std::abs(glm::length(d) - 40.0f) - 8.0f;
        // Between about 9 and 83 degrees the distance is forced to at least 8, clearly outside the
        // shape, so the ring from radius 32 to 48 stays unpainted there.
        return angle > 0.15f && angle < 1.45f ? std::max(ring, 8.0f) : ring;
    }, kWhite);
    p.FillPolygon({{c.x + 14.0f, c.y + 40.0f}, {c.x + 46.0f, c.y + 62.0f}, {c.x + 52.0f, c.y + 22.0f}}, kWhite);
}

void PaintCalm(Pixmap& p) {
    for (float y : {44.0f, 84.0f}) {
        Vector2 from{14.0f, y};
        // One full sine period in 16 straight pieces over 100 pixels. At i = 4, x is 39 and the
        // line is at its crest, 8 above y.
        for (int i = 1; i <= 16; ++i) {
            const float x = 14.0f + 100.0f * static_cast<float>(i) / 16.0f;
            const Vector2 to{x, y + 8.0f * std::sin((x - 14.0f) / 100.0f * 2.0f * kPi)};
            p.DrawLine(from, to, 9.0f, kWhite);
            from = to;
        }
    }
}

void PaintShapes(Pixmap& p) {
    p.FillCircle({34, 88}, 22.0f, kWhite);
    p.FillPolygon({{72, 66}, {116, 66}, {94, 110}}, kWhite);
    p.FillRoundedRect({38, 14}, {88, 56}, 4.0f, kWhite);
}

void PaintSwitchTrack(Pixmap& p) {
    // The track is painted at 55% opacity and the knob at full, so the knob still stands out after
    // both take the same tint.
    p.FillRoundedRect({2, 2}, {158, 78}, 38.0f, engine::Color{1.0f, 1.0f, 1.0f, 0.55f});
    p.FillCircle({40, 40}, 30.0f, kWhite);
}

// The hole is one pixel wider in radius than the knob drawn into it. That thin transparent ring is
// what separates the white knob from the white track.
void PaintSwitchOn(Pixmap& p) {
    p.Fill([](Vector2 q) {
        return std::max(Sdf::RoundedRect(q, {2, 2}, {158, 78}, 38.0f), -Sdf::Circle(q, {120, 40}, 31.0f));
    }, kWhite);
    p.FillCircle({120, 40}, 30.0f, kWhite);
}

// A name that is already known keeps its sprite, so RegisterUiIcons can be called again without
// registering anything twice.
void Paint(std::string_view name, int width, int height, const std::function<void(Pixmap&)>& paint) {
    if (engine::Sprites::Find(name)) return;
    engine::Sprites::Register(std::string(name), width, height, paint);
}

}  // namespace

void RegisterUiIcons() {
    Paint(kMusic, kIconSize, kIconSize, PaintMusic);
    Paint(kSounds, kIconSize, kIconSize, PaintSounds);
    Paint(kVibra, kIconSize, kIconSize, PaintVibra);
    Paint(kGear, kIconSize, kIconSize, PaintGear);
    Paint(kReset, kIconSize, kIconSize, PaintReset);
    Paint(kCalm, kIconSize, kIconSize, PaintCalm);
    Paint(kShapes, kIconSize, kIconSize, PaintShapes);
    Paint(kSwitchTrack, 160, 80, PaintSwitchTrack);
    Paint(kSwitchOn, 160, 80, PaintSwitchOn);
}

}  // namespace Korvane::UiIcons
