/*
 * Paints shapes from signed distances. The shape methods each build a distance function and a box
 * around it, and the bounded Fill samples that function at pixel centres, turns it into coverage
 * and passes the shaded colour to Blend. Colours stay as floats with straight alpha until CopyTo
 * rounds them to bytes. Each shape goes over what is already there, so callers paint back to
 * front.
 */
#include "engine/render/Pixmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace Sdf {
float Circle(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

float RoundedRect(Vector2 p, Vector2 min, Vector2 max, float radius) {
    const Vector2 centre = (min + max) * 0.5f;
    // The box is shrunk by the radius and the final subtraction grows it back, which rounds the
    // corners. The radius should therefore not exceed half the shorter side, or this goes
    // negative.
    const Vector2 half = (max - min) * 0.5f - Vector2{radius};
    const Vector2 q = glm::abs(p - centre) - half;
    // The length measures points outside the shrunk box; the min term is negative inside it and
    // zero elsewhere.
    return glm::length(glm::max(q, Vector2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a;
    // Projects p on the line and clamps to its ends, which gives round caps. When a equals b the
    // floor avoids 0/0 and the shape becomes a circle.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - halfWidth;
}

float Polygon(Vector2 p, const std::vector<Vector2>& points) {
    float nearest = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, so the outline closes itself. With no points the
    // loop never runs and the result is far outside.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[j];
        const Vector2 b = points[i];
        nearest = std::min(nearest, Segment(p, a, b, 0.0f));
        // Counts the edges crossed by a ray towards +x; an odd count means inside. The strict
        // comparison on both ends counts a vertex level with p once, and skips horizontal edges,
        // whose division would be by zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}
}  // namespace Sdf

namespace {
// A pixel's centre is covered up to half a pixel outside a shape; one pixel of margin holds that.
constexpr float kEdgeMargin = 1.0f;

Pixmap::Shade Flat(Color color) {
    return [color](Vector2) { return color; };
}
}  // namespace

Pixmap::Pixmap(int width, int height, Color background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

void Pixmap::Blend(int x, int y, Color color, float coverage) {
    Color& dst = pixels_[Index(x, y)];
    const float a = color.a * std::clamp(coverage, 0.0f, 1.0f);
    // Past this point outAlpha is at least a, so the division below is never by zero.
    if (a <= 0.0f) return;
    const float outAlpha = a + dst.a * (1.0f - a);
    // Each colour is weighted by its own alpha. Half-transparent red over a fully transparent
    // white pixel stays pure red at alpha 0.5.
    const Vector3 rgb = (Vector3(color) * a + Vector3(dst) * dst.a * (1.0f - a)) / outAlpha;
    dst = Color{rgb, outAlpha};
}

void Pixmap::Fill(const Distance& distance, const Shade& shade) {
    Fill(distance, shade, {0.0f, 0.0f}, {static_cast<float>(width_), static_cast<float>(height_)});
}

void Pixmap::Fill(const Distance& distance, const Shade& shade, Vector2 boundsMin, Vector2 boundsMax) {
    // Clamped while still a float, because converting a value outside int's range is undefined;
    // FillPolygon's bounds for an empty list are 1e30 and -1e30.
    const auto column = [this](float x) { return static_cast<int>(std::clamp(x, 0.0f, static_cast<float>(width_))); };
    const auto row = [this](float y) { return static_cast<int>(std::clamp(y, 0.0f, static_cast<float>(height_))); };
    const int x0 = column(std::floor(boundsMin.x));
    const int y0 = row(std::floor(boundsMin.y));
    const int x1 = column(std::ceil(boundsMax.x));
    const int y1 = row(std::ceil(boundsMax.y));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // A distance of 0.5 gives none, 0 gives half and -0.5 gives full coverage. Deeper
            // values exceed 1 and Blend clamps them.
            const float coverage = 0.5f - distance(p);
            if (coverage > 0.0f) Blend(x, y, shade(p), coverage);
        }
    }
}

void Pixmap::Fill(const Distance& distance, Color color) { Fill(distance, Flat(color)); }

void Pixmap::FillCircle(Vector2 centre, float radius, Color color) {
    const Vector2 reach{radius + kEdgeMargin};
    Fill([=](Vector2 p) { return Sdf::Circle(p, centre, radius); }, Flat(color), centre - reach, centre + reach);
}

void Pixmap::FillRing(Vector2 centre, float outerRadius, float innerRadius, Color color) {
    const Vector2 reach{outerRadius + kEdgeMargin};
    Fill([=](Vector2 p) {
        // Cuts the inner disc out of the outer one. With radii 46 and 41, a point 40 from the
        // centre gives max(-6, 1) = 1, outside.
        return std::max(Sdf::Circle(p, centre, outerRadius), -Sdf::Circle(p, centre, innerRadius));
    }, Flat(color), centre - reach, centre + reach);
}

void Pixmap::FillRoundedRect(Vector2 min, Vector2 max, float radius, Color color) {
    Fill([=](Vector2 p) { return Sdf::RoundedRect(p, min, max, radius); }, Flat(color), min - kEdgeMargin,
         max + kEdgeMargin);
}

void Pixmap::FillPolygon(const std::vector<Vector2>& points, Color color) {
    Vector2 low{1e30f};
    Vector2 high{-1e30f};
    for (const Vector2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Capturing by reference is enough, as Fill finishes before this returns.
    Fill([&points](Vector2 p) { return Sdf::Polygon(p, points); }, Flat(color), low - kEdgeMargin,
         high + kEdgeMargin);
}

void Pixmap::DrawLine(Vector2 a, Vector2 b, float width, Color color) {
    const Vector2 reach{width * 0.5f + kEdgeMargin};
    Fill([=](Vector2 p) { return Sdf::Segment(p, a, b, width * 0.5f); }, Flat(color), glm::min(a, b) - reach,
         glm::max(a, b) + reach);
}

void Pixmap::FillGlow(Vector2 centre, float radius, Color color) {
    const Vector2 reach{radius + kEdgeMargin};
    Fill([=](Vector2 p) { return Sdf::Circle(p, centre, radius); },
         [=](Vector2 p) {
             const float t = 1.0f - std::min(glm::length(p - centre) / radius, 1.0f);
             // Squaring softens the fall: halfway out, alpha is a quarter of the colour's own.
             return Color{Vector3(color), color.a * t * t};
         },
         centre - reach, centre + reach);
}

std::shared_ptr<Texture> Pixmap::ToTexture(std::string name) const {
    auto texture = std::make_shared<Texture>(std::move(name), width_, height_);
    CopyTo(texture->pixels());
    return texture;
}

// The vector must already hold four bytes per pixel, since this writes by index and never resizes.
// Rows go out in canvas order, bottom first.
void Pixmap::CopyTo(std::vector<std::uint8_t>& bytes) const {
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            const float v = std::clamp(pixels_[i][c], 0.0f, 1.0f);
            bytes[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::lround(v * 255.0f));
        }
    }
}

}  // namespace engine
