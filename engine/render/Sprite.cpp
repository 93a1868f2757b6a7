#include "engine/render/Sprite.h"

#include <functional>
#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> registry;
    return registry;
}

constexpr Color kOpaqueWhite{1.0f};

struct BuiltIn {
    std::string_view name;
    int size;
    Vector4 border;
    std::function<void(Pixmap&)> paint;
};

const BuiltIn kBuiltIns[] = {
    {Sprites::kWhite, 8, Vector4{0.0f}, [](Pixmap& p) { p.FillRoundedRect({0, 0}, {8, 8}, 0.0f, kOpaqueWhite); }},
    {Sprites::kRoundedPanel, 96, Vector4{36.0f},
     [](Pixmap& p) { p.FillRoundedRect({1, 1}, {95, 95}, 32.0f, kOpaqueWhite); }},
    {Sprites::kCircle, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillCircle({64, 64}, 63.0f, kOpaqueWhite); }},
    {Sprites::kRing, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillRing({64, 64}, 63.0f, 51.0f, kOpaqueWhite); }},
    {Sprites::kGlow, 128, Vector4{0.0f}, [](Pixmap& p) { p.FillGlow({64, 64}, 64.0f, kOpaqueWhite); }},
};
}  // namespace

Vector4 Sprite::uv() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

std::shared_ptr<Sprite> Sprites::Register(std::string name, const Pixmap& pixmap, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = pixmap.ToTexture(name);
    sprite->rect = {0.0f, 0.0f, static_cast<float>(pixmap.width()), static_cast<float>(pixmap.height())};
    sprite->border = border;
    sprite->name = std::move(name);
    Textures::Register(sprite->texture);
    Register(sprite);
    return sprite;
}

void Sprites::Register(std::shared_ptr<Sprite> sprite) {
    const std::string name = sprite->name;
    Registry()[name] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprites::Find(std::string_view name) {
    if (auto it = Registry().find(name); it != Registry().end()) return it->second;
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name != name) continue;
        Pixmap pixmap(builtIn.size, builtIn.size);
        builtIn.paint(pixmap);
        return Register(std::string(name), pixmap, builtIn.border);
    }
    return nullptr;
}

void Sprites::Clear() { Registry().clear(); }

}  // namespace engine
