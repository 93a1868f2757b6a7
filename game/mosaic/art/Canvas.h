#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Pixmap.h"

// The mosaic pictures are painted in the unit square (origin bottom-left, y up), centred in the
// pixmap at its true shape: a grid wider than tall shows the square whole, undistorted, with the
// scenery going on at the sides (x below 0 and above 1), so every picture suits its grid.
namespace Korvane::MosaicArt {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// A shape in unit space: its signed distance (negative inside) and a box holding it.
struct Area {
    std::function<float(Vector2)> distance;
    Vector2 min;
    Vector2 max;
};

Area Circle(Vector2 centre, float radius);
// `degrees` turns the ellipse counter-clockwise.
Area Ellipse(Vector2 centre, Vector2 radii, float degrees = 0.0f);
Area Box(Vector2 min, Vector2 max, float cornerRadius = 0.0f);
Area Polygon(std::vector<Vector2> points);
Area Line(Vector2 a, Vector2 b, float width);
// How far beyond the unit square the scenery reaches: enough for the widest pixmap.
inline constexpr float kBeyond = 0.5f;
// A band across the whole picture, sides included: sky, sea, fields, table tops.
Area Band(float bottom, float top);
// Everything under the curve y = height(x), for hills, waves and snow banks; `top` bounds the curve.
Area Below(std::function<float(float)> height, float top);
Area Union(Area a, Area b);
Area Cut(Area from, Area hole);
Area Intersect(Area a, Area b);
Area Grown(Area area, float by);
Area Moved(Area area, Vector2 offset);

// A flat colour, or a gradient from `from` at point `a` to `to` at point `b` (linear, or radial around `a`).
struct Brush {
    Brush(Color colour) : from(colour), to(colour) {}  // implicit: a colour is the plainest paint
    static Brush Gradient(Vector2 a, Color from, Vector2 b, Color to);
    static Brush Vertical(float bottom, Color low, float top, Color high);
    // From `inner` at the centre to `outer` at `radius` and beyond.
    static Brush Radial(Vector2 centre, Color inner, float radius, Color outer);

    Color At(Vector2 p) const;

    Color from;
    Color to;
    Vector2 a{0.0f};
    Vector2 b{0.0f, 1.0f};
    bool radial = false;
};

class Canvas {
public:
    Canvas(int width, int height);

    // `softness` in unit lengths blurs the edge, for shadows and mist.
    void Fill(const Area& area, const Brush& paint, float softness = 0.0f);
    // The area painted with a darker rim of `width` inside its edge.
    void FillOutlined(const Area& area, const Brush& paint, Color outline, float width);
    // A soft disc whose alpha falls from the centre to nothing at `radius`.
    void Glow(Vector2 centre, float radius, Color colour);
    void Background(const Brush& paint);

    engine::Pixmap Take() { return std::move(pixmap_); }

private:
    Vector2 ToUnit(Vector2 pixel) const;
    Vector2 ToPixel(Vector2 unit) const;

    engine::Pixmap pixmap_;
    Vector2 size_;
    float pixelsPerUnit_;
    Vector2 origin_;  // where the unit square's corner lies, in pixels
};

// Scattered detail (stars, leaves, flowers) from a fixed seed, so every start paints the same picture.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed | 1u) {}
    float Next(float low = 0.0f, float high = 1.0f);

private:
    std::uint32_t state_;
};

Color Mix(Color a, Color b, float t);
Color Hex(std::uint32_t rgb, float alpha = 1.0f);

}  // namespace Korvane::MosaicArt
