/*
 * Paints the numbered cube in layers from back to front, so a later layer covers an earlier one:
 * shadow, silhouette, edge highlights, then the number on three faces. Shapes reach the pixmap as
 * signed distances, negative inside; FaceText is such a distance for a row of digits, mapping an
 * icon pixel through its Face into the font's distance-field atlas. The y axis points up, which is
 * why RgbaTopRowFirst reverses the rows when it turns the pixmap into bytes.
 */
#include "game/cubes/CubeIcon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace Korvane {

using engine::Color;
using engine::Pixmap;
using engine::Vector2;

namespace {

// Below this size the digits would be a smudge; the plain cube reads better.
constexpr int kSmallestWithText = 64;

Color Shaded(Color c, float factor) { return {glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.a}; }
Color Lighter(Color c, float amount) { return glm::mix(c, Color(1.0f), amount); }

// A face of the cube as origin + u * across + v * up, u and v in [0, 1].
struct Face {
    Vector2 origin, across, up;

    Vector2 Local(Vector2 p) const {
        // The columns are the two edges, so the inverse turns an icon offset into (u, v). Parallel
        // edges would have no inverse.
        const glm::mat2 basis(across, up);
        return glm::inverse(basis) * (p - origin);
    }
};

// Signed distance in icon pixels to the number written across the middle of a face.
class FaceText {
public:
    FaceText(engine::Font& font, const Face& face, std::string text, float height)
        : font_(font), face_(face), text_(std::move(text)), height_(height) {
        float width = 0.0f;
        for (char c : text_) width += font_.GetGlyph(static_cast<char32_t>(c)).advance;
        // With an ascent of 1 em and a height of 0.17, a face side spans 0.75 / 0.17 = 4.41 em.
        // Four digits of 0.5 em then take 2 / 4.41 = 0.45 of the width, so the pen starts at about
        // 0.27.
        emPerFace_ = font_.ascent() * 0.75f / height_;  // the digits' cap height fills `height`
        start_ = {0.5f - width / emPerFace_ * 0.5f, 0.5f - height_ * 0.5f};
        pixelsPerEm_ = glm::length(face_.up) / emPerFace_;
    }

    float operator()(Vector2 p) const {
        const Vector2 local = face_.Local(p);
        float pen = start_.x;
        float value = 0.0f;
        for (char c : text_) {
            const engine::Glyph& glyph = font_.GetGlyph(static_cast<char32_t>(c));
            value = std::max(value, Sample(glyph, (local - Vector2(pen, start_.y)) * emPerFace_));
            pen += glyph.advance / emPerFace_;
        }
        // A sample of 0.5 is the glyph's edge: 1 gives minus half the distance range, and 0, also
        // used outside the glyph quads, gives plus half.
        return (0.5f - value) * font_.distanceRange() * pixelsPerEm_;
    }

private:
    float Sample(const engine::Glyph& glyph, Vector2 em) const {
        const Vector2 t = (em - Vector2(glyph.quad.x, glyph.quad.y)) /
                          (Vector2(glyph.quad.z, glyph.quad.w) - Vector2(glyph.quad.x, glyph.quad.y));
        if (t.x < 0.0f || t.x > 1.0f || t.y < 0.0f || t.y > 1.0f) return 0.0f;
        const auto& atlas = *font_.atlas();
        const Vector2 uv = glm::mix(Vector2(glyph.uv.x, glyph.uv.y), Vector2(glyph.uv.z, glyph.uv.w), t);
        // Texel centres sit at half steps, hence the shift: a position of 10.75 becomes 10.25,
        // which blends three quarters of texel 10 with a quarter of texel 11.
        const Vector2 texel = uv * Vector2(atlas.width(), atlas.height()) - 0.5f;
        const glm::ivec2 corner = glm::floor(texel);
        const Vector2 f = texel - Vector2(corner);
        const auto at = [&](int dx, int dy) {
            const int x = std::clamp(corner.x + dx, 0, atlas.width() - 1);
            const int y = std::clamp(corner.y + dy, 0, atlas.height() - 1);
            return static_cast<float>(atlas.pixels()[static_cast<std::size_t>(y * atlas.width() + x)]) / 255.0f;
        };
        return glm::mix(glm::mix(at(0, 0), at(1, 0), f.x), glm::mix(at(0, 1), at(1, 1), f.x), f.y);
    }

    engine::Font& font_;
    Face face_;
    std::string text_;
    float height_;
    float emPerFace_ = 1.0f;
    float pixelsPerEm_ = 1.0f;
    Vector2 start_{0.0f};
};

}  // namespace

Pixmap PaintCubeIcon(int size, Color faceColour, Color textColour, engine::Font* font) {
    Pixmap icon(size, size);
    // Coordinates are written for a 512 pixel icon: at size 128 the scale is 0.25 and (256, 262)
    // lands on (64, 65.5).
    const float s = static_cast<float>(size) / 512.0f;
    const auto at = [s](float x, float y) { return Vector2(x, y) * s; };
    // Corners of the cube as drawn: the near vertical edge runs from `centre` down to `bottom`.
    const Vector2 top = at(256, 492), left = at(50, 377), right = at(462, 377), centre = at(256, 262);
    const Vector2 lowerLeft = at(50, 135), lowerRight = at(462, 135), bottom = at(256, 20);
    const float round = 34.0f * s;

    // A soft shadow first, then the silhouette with rounded corners pulled in by the rounding.
    icon.FillGlow(at(256, 40), 230.0f * s, Color(0.0f, 0.0f, 0.0f, 0.25f));
    const Vector2 middle = at(256, 256);
    // The scale cancels out, leaving a factor of 1 - 34 / 230 = 0.85: the top corner moves from y
    // 492 down to about 457, and the rounding of 34 brings it back to about 491.
    const auto inset = [&](Vector2 p) { return middle + (p - middle) * (1.0f - round / (230.0f * s)); };
    const std::vector<Vector2> outline = {inset(top), inset(right), inset(lowerRight),
                                          inset(bottom), inset(lowerLeft), inset(left)};
    const Color topColour = Lighter(faceColour, 0.28f), leftColour = faceColour, rightColour = Shaded(faceColour, 0.78f);
    // Which face a point is on: above both upper edges of the side faces is the top.
    const auto above = [](Vector2 p, Vector2 a, Vector2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0.0f; };
    icon.Fill([&](Vector2 p) { return engine::Sdf::Polygon(p, outline) - round; },
              [&](Vector2 p) {
                  // The right half's edge runs from right to left, which flips the sign of the
                  // test, hence the negation.
                  if (p.x < centre.x ? above(p, left, centre) : !above(p, right, centre)) {
                      return glm::mix(topColour, Lighter(topColour, 0.25f), glm::clamp((p.y - centre.y) / (top.y - centre.y), 0.0f, 1.0f));
                  }
                  const float shade = 0.9f + 0.1f * glm::clamp((p.y - bottom.y) / (centre.y - bottom.y), 0.0f, 1.0f);
                  return Shaded(p.x < centre.x ? leftColour : rightColour, shade);
              });
    // Bevels along the near edges catch the light.
    const float bevel = 5.0f * s;
    icon.DrawLine(left + (centre - left) * 0.06f, centre, bevel, Lighter(faceColour, 0.55f));
    icon.DrawLine(centre, right + (centre - right) * 0.06f, bevel, Lighter(faceColour, 0.4f));
    icon.DrawLine(centre, centre + (bottom - centre) * 0.92f, bevel, Lighter(faceColour, 0.2f));

    if (font && size >= kSmallestWithText) {
        const std::string number = std::to_string(kCubeIconNumber);
        // A face's fourth corner is origin + across + up; for the top face that gives (256, 492),
        // the `top` corner. Corners moved out of this relation would make the digits disagree with
        // the painted face.
        const Face leftFace{lowerLeft, bottom - lowerLeft, left - lowerLeft};
        const Face rightFace{bottom, lowerRight - bottom, centre - bottom};
        const Face topFace{centre, right - centre, left - centre};
        for (const Face& face : {leftFace, rightFace, topFace}) {
            const FaceText text(*font, face, number, 0.17f);
            // Must stay under half the font's distance range in pixels, the largest value text(p)
            // returns, or the whole icon would count as outline.
            const float outlineWidth = 7.0f * s;
            icon.Fill([&](Vector2 p) { return text(p) - outlineWidth; }, Shaded(faceColour, 0.55f));
            icon.Fill(text, textColour);
        }
    }
    return icon;
}

std::vector<std::uint8_t> RgbaTopRowFirst(const Pixmap& pixmap) {
    const int w = pixmap.width(), h = pixmap.height();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(w * h * 4));
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Color c = glm::clamp(pixmap.At(x, y), 0.0f, 1.0f);
            // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, while 1.0 becomes 255.5 and
            // is cut to 255.
            for (int channel = 0; channel < 4; ++channel) rgba.push_back(static_cast<std::uint8_t>(c[channel] * 255.0f + 0.5f));
        }
    }
    return rgba;
}

}  // namespace Korvane
