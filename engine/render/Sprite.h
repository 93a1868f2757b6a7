#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture for the UI: a rectangle of a texture, with the borders kept unscaled when the
// picture is drawn sliced (rounded panels stretch without blurring their corners).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vector4 rect{0.0f};    // x, y, width, height in texture pixels, y up
    Vector4 border{0.0f};  // left, bottom, right, top in pixels

    Vector2 size() const { return {rect.z, rect.w}; }
    // u0, v0, u1, v1 of the rectangle in its texture.
    Vector4 uv() const;
};

// Sprites by name. Code registers them with their painting at start-up; each is painted when it is
// first drawn, the built-in ones (below) registered on first use.
class Sprites {
public:
    static constexpr std::string_view kWhite = "White";
    static constexpr std::string_view kRoundedPanel = "RoundedPanel";  // sliced, 32 px corners
    static constexpr std::string_view kCircle = "Circle";
    static constexpr std::string_view kRing = "Ring";
    static constexpr std::string_view kGlow = "Glow";
    static constexpr std::string_view kStar = "Star";
    static constexpr std::string_view kCoin = "Coin";
    static constexpr std::string_view kHand = "Hand";  // a hand pointing up with its index finger

    // A sprite covering the whole pixmap, registered under `name` (its texture under the same name).
    static std::shared_ptr<Sprite> Register(std::string name, const Pixmap& pixmap, Vector4 border = Vector4{0.0f});
    // The same, painted by `paint` on a pixmap of that size when first drawn.
    static std::shared_ptr<Sprite> Register(std::string name, int width, int height,
                                            std::function<void(Pixmap&)> paint, Vector4 border = Vector4{0.0f});
    static void Register(std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static void Clear();
};

}  // namespace engine
