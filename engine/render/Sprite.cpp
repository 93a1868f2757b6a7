/*
 * Keeps sprites by name and holds the painting code of the built-in ones. Find looks in the
 * registry first and then in the built-in table, registering a match on the way, so a sprite
 * registered under a built-in name takes its place. Both painting overloads of Register end in
 * RegisterWhole, which records the texture and the sprite together. With a paint function, the
 * painting travels inside the texture as a callback and isn't run here.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace engine {
namespace {
// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> registry;
    return registry;
}

constexpr Color kOpaqueWhite{1.0f};

std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart and counter-clockwise from straight up, alternate between
        // the radii: i = 0 is an outer tip at 90 degrees, i = 1 an inner notch at 126.
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.0f);
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * r);
    }
    return points;
}

// Layers go on back to front: rim, face, ring, star, shine. The shine is a disc with the same
// disc, moved right and down by 9, cut out of it, which leaves a crescent at the upper left.
void PaintCoin(Pixmap& p) {
    const Vector2 c{64.0f, 64.0f};
    p.FillCircle(c, 62.0f, ColorFromHex(0xC77E12));
    p.FillCircle(c, 56.0f, ColorFromHex(0xFFC83D));
    p.FillRing(c, 46.0f, 41.0f, ColorFromHex(0xE49B1B));
    p.FillPolygon(StarPoints(c, 30.0f, 13.0f), ColorFromHex(0xFFE79A));
    // A soft shine on the upper left.
    p.Fill([c](Vector2 q) { return std::max(Sdf::Circle(q, c, 53.0f), -Sdf::Circle(q, c + Vector2{9.0f, -9.0f}, 53.0f)); },
           Color{1.0f, 1.0f, 1.0f, 0.45f});
}

void PaintHand(Pixmap& p) {
    const auto hand = [](Vector2 q) {
        const float finger = Sdf::Segment(q, {54, 64}, {54, 114}, 11.0f);
        const float palm = Sdf::RoundedRect(q, {38, 8}, {94, 70}, 18.0f);
        const float knuckles = std::min(Sdf::Circle(q, {70, 68}, 10.0f), Sdf::Circle(q, {85, 64}, 9.0f));
        const float thumb = Sdf::Segment(q, {44, 36}, {22, 58}, 10.0f);
        // The smallest distance is the union, so the parts merge with no seams between them.
        return std::min(std::min(finger, palm), std::min(knuckles, thumb));
    };
    // Subtracting 4 grows the shape by 4 pixels. This must be painted first: the white hand then
    // covers all but an outline of that width.
    p.Fill([&](Vector2 q) { return hand(q) - 4.0f; }, ColorFromHex(0x2A2F45));
    p.Fill(hand, kOpaqueWhite);
}

struct BuiltIn {
    std::string_view name;
    int size;
    Vector4 border;
    std::function<void(Pixmap&)> paint;
};

// Sizes are square canvases, and the coordinates in each painter are written for them, so change
// both together. The panel's corners start at 1 and curve for 32 pixels, ending at 33, so its
// border of 36 holds the whole curve.
const BuiltIn kBuiltIns[] = {
    {Sprites::kWhite, 8, Vector4{0.0f}, [](Pixmap& p) { p.FillRoundedRect({0, 0}, {8, 8}, 0.0f, kOpaqueWhite); }},
    {Sprites::kRoundedPanel, 96, Vector4{36.0f},
     [](Pixmap& p) { p.FillRoundedRect({1, 1}, {95, 95}, 32.0f, kOpaqueWhite); }},
    {Sprites::kCircle, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillCircle({64, 64}, 63.0f, kOpaqueWhite); }},
    {Sprites::kRing, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillRing({64, 64}, 63.0f, 51.0f, kOpaqueWhite); }},
    {Sprites::kGlow, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillGlow({64, 64}, 64.0f, kOpaqueWhite); }},
    {Sprites::kStar, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillPolygon(StarPoints({64, 62}, 62.0f, 26.0f), kOpaqueWhite); }},
    {Sprites::kCoin, 128, Vector4{0.0f}, PaintCoin},
    {Sprites::kHand, 128, Vector4{0.0f}, PaintHand},
};
}  // namespace

Vector4 Sprite::uv() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // A rect of {32, 0, 32, 64} in a 128 x 64 texture gives {0.25, 0, 0.5, 1}.
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

namespace {
std::shared_ptr<Sprite> RegisterWhole(std::string name, std::shared_ptr<Texture> texture, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    // Read before the texture is moved into the sprite, which leaves the parameter empty.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    sprite->border = border;
    sprite->name = std::move(name);
    Textures::Register(sprite->texture);
    Sprites::Register(sprite);
    return sprite;
}
}  // namespace

std::shared_ptr<Sprite> Sprites::Register(std::string name, const Pixmap& pixmap, Vector4 border) {
    // Made in its own statement because arguments have no fixed order: inside the call below, the
    // name could be moved away before ToTexture read it.
    auto texture = pixmap.ToTexture(name);
    return RegisterWhole(std::move(name), std::move(texture), border);
}

std::shared_ptr<Sprite> Sprites::Register(std::string name, int width, int height, std::function<void(Pixmap&)> paint,
                                          Vector4 border) {
    // The callback owns its copy of the painter and the size, so it can run after this returns.
    // Its canvas lives only while it runs.
    auto texture = std::make_shared<Texture>(name, width, height, [width, height, paint = std::move(paint)](auto& bytes) {
        Pixmap pixmap(width, height);
        paint(pixmap);
        pixmap.CopyTo(bytes);
    });
    return RegisterWhole(std::move(name), std::move(texture), border);
}

void Sprites::Register(std::shared_ptr<Sprite> sprite) {
    const std::string name = sprite->name;
    // A sprite already under this name is replaced, while holders of the old pointer keep the old
    // one.
    Registry()[name] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprites::Find(std::string_view name) {
    if (auto it = Registry().find(name); it != Registry().end()) return it->second;
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name != name) continue;
        // Registering stores the sprite, so later calls find it in the registry and share the same
        // one.
        return Register(std::string(name), builtIn.size, builtIn.size, builtIn.paint, builtIn.border);
    }
    return nullptr;
}

// Drops only the registry's own references. The next Find of a built-in name makes a new sprite.
void Sprites::Clear() { Registry().clear(); }

}  // namespace engine
