/*
 * Builds shapes as signed distance functions with bounding boxes and paints them into a pixmap.
 * The combining functions wrap the distances of their inputs in a new closure, so a shape is
 * evaluated only when Canvas fills it. Canvas turns pixels into unit coordinates for both distance
 * and colour, and turns the box into pixels to bound the work. A box that is too small therefore
 * cuts the shape off.
 */
#include "game/mosaic/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane::MosaicArt {

namespace {
Vector2 Rotated(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

Area Circle(Vector2 centre, float radius) {
    return {[=](Vector2 p) { return glm::length(p - centre) - radius; }, centre - radius, centre + radius};
}

Area Ellipse(Vector2 centre, Vector2 radii, float degrees) {
    // Turning the sample point backwards has the same effect as turning the ellipse forwards.
    const float turn = -glm::radians(degrees);
    // The larger radius on both axes gives a box that holds the ellipse at any angle.
    const float reach = std::max(radii.x, radii.y);
    return {[=](Vector2 p) {
                // A close approximation of the true distance that stays exact on the axes.
                const Vector2 q = Rotated(p - centre, turn);
                const float k0 = glm::length(q / radii);
                const float k1 = glm::length(q / (radii * radii));
                // With radii 0.2 and 0.1, a point 0.3 along the long axis gives k0 = 1.5, k1 = 7.5
                // and distance 0.1. At the centre k1 is zero, so the depth is returned directly.
                return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
            },
            centre - reach, centre + reach};
}

Area Box(Vector2 min, Vector2 max, float cornerRadius) {
    return {[=](Vector2 p) { return engine::Sdf::RoundedRect(p, min, max, cornerRadius); }, min, max};
}

Area Polygon(std::vector<Vector2> points) {
    Vector2 low{1e30f};
    Vector2 high{-1e30f};
    for (const Vector2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {[points = std::move(points)](Vector2 p) { return engine::Sdf::Polygon(p, points); }, low, high};
}

Area Line(Vector2 a, Vector2 b, float width) {
    const float half = width * 0.5f;
    return {[=](Vector2 p) { return engine::Sdf::Segment(p, a, b, half); }, glm::min(a, b) - half,
            glm::max(a, b) + half};
}

Area Below(std::function<float(float)> height, float top) {
    return {[height = std::move(height)](Vector2 p) {
                // Vertical distance shortened by the slope, so steep flanks keep a one-pixel edge.
                const float h = height(p.x);
                // A slope of 3 divides the vertical distance by the root of 10, about 3.16.
                const float slope = (height(p.x + 0.002f) - h) / 0.002f;
                return (p.y - h) / std::sqrt(1.0f + slope * slope);
            },
            {-kBeyond, -kBeyond}, {1.0f + kBeyond, top}};
}

Area Band(float bottom, float top) { return Box({-kBeyond, bottom}, {1.0f + kBeyond, top}); }

Area Union(Area a, Area b) {
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) { return std::min(da(p), db(p)); },
            glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Negating the hole's distance swaps its inside and outside. Cutting cannot enlarge a shape, so
// the first box still holds.
Area Cut(Area from, Area hole) {
    return {[da = std::move(from.distance), db = std::move(hole.distance)](Vector2 p) {
                return std::max(da(p), -db(p));
            },
            from.min, from.max};
}

Area Intersect(Area a, Area b) {
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) { return std::max(da(p), db(p)); },
            glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// A negative `by` shrinks the area, which FillOutlined relies on.
Area Grown(Area area, float by) {
    return {[d = std::move(area.distance), by](Vector2 p) { return d(p) - by; }, area.min - by, area.max + by};
}

Area Moved(Area area, Vector2 offset) {
    return {[d = std::move(area.distance), offset](Vector2 p) { return d(p - offset); }, area.min + offset,
            area.max + offset};
}

Brush Brush::Gradient(Vector2 a, Color from, Vector2 b, Color to) {
    Brush brush(from);
    brush.to = to;
    brush.a = a;
    brush.b = b;
    return brush;
}

Brush Brush::Vertical(float bottom, Color low, float top, Color high) {
    return Gradient({0.0f, bottom}, low, {0.0f, top}, high);
}

Brush Brush::Radial(Vector2 centre, Color inner, float radius, Color outer) {
    // The second point lies one radius away, so the axis length that At divides by is the radius.
    Brush brush = Gradient(centre, inner, centre + Vector2{radius, 0.0f}, outer);
    brush.radial = true;
    return brush;
}

Color Brush::At(Vector2 p) const {
    if (from == to) return from;
    const Vector2 axis = b - a;
    // For a vertical brush from 0.4 to 1.0, a point at 0.7 gives 0.18 / 0.36 = 0.5. The lower
    // limit avoids dividing by zero when both ends coincide.
    const float t = radial ? glm::length(p - a) / glm::length(axis)
                           : glm::dot(p - a, axis) / std::max(glm::dot(axis, axis), 1e-9f);
    return Mix(from, to, t);
}

// A 300 by 200 pixmap gets 200 pixels per unit and origin (50, 0), so x runs from -0.25 to 1.25.
// Each member is computed from those declared before it, so their order in the class matters.
Canvas::Canvas(int width, int height)
    : pixmap_(width, height, Color{1.0f, 1.0f, 1.0f, 1.0f}),
      size_(static_cast<float>(width), static_cast<float>(height)),
      pixelsPerUnit_(std::min(size_.x, size_.y)),
      origin_((size_ - Vector2{pixelsPerUnit_}) * 0.5f) {}

Vector2 Canvas::ToUnit(Vector2 pixel) const { return (pixel - origin_) / pixelsPerUnit_; }
Vector2 Canvas::ToPixel(Vector2 unit) const { return unit * pixelsPerUnit_ + origin_; }

void Canvas::Fill(const Area& area, const Brush& paint, float softness) {
    // Pixmap's anti-aliasing ramps over one pixel; a soft edge ramps over `softness` instead.
    const float edge = std::max(softness * pixelsPerUnit_, 1.0f);
    // At 200 pixels per unit, softness 0.03 gives an edge of 6 pixels, squeezed into the one-pixel
    // ramp.
    const float scale = pixelsPerUnit_ / edge;
    const Vector2 margin = Vector2{softness * 0.5f + 1.0f / pixelsPerUnit_};
    pixmap_.Fill([&](Vector2 p) { return area.distance(ToUnit(p)) * scale; },
                 [&](Vector2 p) { return paint.At(ToUnit(p)); }, ToPixel(area.min - margin), ToPixel(area.max + margin));
}

void Canvas::FillOutlined(const Area& area, const Brush& paint, Color outline, float width) {
    // The rim is what the shrunken second fill leaves uncovered, so a translucent paint would let
    // the outline colour show through.
    Fill(area, outline);
    Fill(Grown(area, -width), paint);
}

void Canvas::Glow(Vector2 centre, float radius, Color colour) {
    const Area disc = Circle(centre, radius);
    pixmap_.Fill([&](Vector2 p) { return disc.distance(ToUnit(p)) * pixelsPerUnit_; },
                 [&](Vector2 p) {
                     // Squaring makes the light drop quickly: halfway out, a quarter of the alpha
                     // is left.
                     const float t = 1.0f - std::min(glm::length(ToUnit(p) - centre) / radius, 1.0f);
                     return Color{glm::vec3(colour), colour.a * t * t};
                 },
                 ToPixel(disc.min) - 1.0f, ToPixel(disc.max) + 1.0f);
}

void Canvas::Background(const Brush& paint) { Fill(Band(-kBeyond, 1.0f + kBeyond), paint); }

float Scatter::Next(float low, float high) {
    // xorshift32: tiny, fast and the same on every platform.
    state_ ^= state_ << 13;
    // The state must not be zero, or it would stay zero; the constructor sets the lowest bit for
    // this. Seeds 40 and 41 thus give the same sequence.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, giving a fraction from 0 to just under 1.
    return low + (high - low) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

// Clamping makes gradients keep their end colours beyond both ends.
Color Mix(Color a, Color b, float t) { return a + (b - a) * engine::Clamp01(t); }

Color Hex(std::uint32_t rgb, float alpha) { return engine::ColorFromHex(rgb, alpha); }

}  // namespace Korvane::MosaicArt
