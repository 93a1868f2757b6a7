#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Signed distances in pixels (negative inside) of the shapes sprites are drawn from.
// Shapes combine with min (union) and max(a, -b) (cut b out of a).
namespace Sdf {
float Circle(Vector2 p, Vector2 centre, float radius);
float RoundedRect(Vector2 p, Vector2 min, Vector2 max, float radius);
float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
// Any simple polygon, either winding.
float Polygon(Vector2 p, const std::vector<Vector2>& points);
}  // namespace Sdf

// A small RGBA canvas that sprites and textures are painted on at start-up. Coordinates are
// pixels with the origin at the bottom-left corner, y up; pixel (x, y) covers [x, x+1] x [y, y+1].
class Pixmap {
public:
    using Distance = std::function<float(Vector2)>;
    using Shade = std::function<Color(Vector2)>;

    // Transparent white by default, so filtering at shape edges never darkens them.
    Pixmap(int width, int height, Color background = {1.0f, 1.0f, 1.0f, 0.0f});

    int width() const { return width_; }
    int height() const { return height_; }
    Color At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Color color) { pixels_[Index(x, y)] = color; }
    // Composites `color` over the pixel, its alpha scaled by `coverage`.
    void Blend(int x, int y, Color color, float coverage);

    // Paints the shape whose signed distance is given, anti-aliased over one pixel.
    void Fill(const Distance& distance, Color color);
    void Fill(const Distance& distance, const Shade& shade);
    // The same, visiting only the pixels that overlap the box [boundsMin, boundsMax] (clipped to the
    // canvas): a shape that knows its extent costs its own size, not the canvas's. The box must hold
    // every point where the distance is below half a pixel.
    void Fill(const Distance& distance, const Shade& shade, Vector2 boundsMin, Vector2 boundsMax);

    void FillCircle(Vector2 centre, float radius, Color color);
    void FillRing(Vector2 centre, float outerRadius, float innerRadius, Color color);
    void FillRoundedRect(Vector2 min, Vector2 max, float radius, Color color);
    void FillPolygon(const std::vector<Vector2>& points, Color color);
    void DrawLine(Vector2 a, Vector2 b, float width, Color color);
    // A soft disc whose alpha falls from the centre to zero at `radius`.
    void FillGlow(Vector2 centre, float radius, Color color);

    // 8-bit copy for the renderer.
    std::shared_ptr<Texture> ToTexture(std::string name) const;
    // As 8-bit RGBA, into a texture's pixels of the same size.
    void CopyTo(std::vector<std::uint8_t>& bytes) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace engine
