/*
 * Keeps pixel buffers that are either allocated at construction or painted on first read, along
 * with a process-wide table that finds them by name. Reading pixels runs any pending painter
 * first, and the transparency check reads through the same path, so asking it can trigger the
 * painting.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> registry;
    return registry;
}
}  // namespace

// Ids start at 1, and the atomic counter keeps them distinct when several threads create
// resources.
std::uint64_t NextResourceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
              static_cast<std::size_t>(format == TextureFormat::Rgba8 ? 4 : 1)),
      id_(NextResourceId()) {}

Texture::Texture(std::string name, int width, int height, Painter painter)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      format_(TextureFormat::Rgba8),
      painter_(std::move(painter)),
      id_(NextResourceId()) {}

void Texture::PaintIfPending() const {
    if (!painter_) return;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    // The painter is moved out and cleared before it runs, so a painter that reads pixels() finds
    // nothing pending instead of starting itself again.
    const Painter paint = std::move(painter_);
    painter_ = nullptr;
    paint(pixels_);
}

bool Texture::hasTransparency() const {
    // checkedVersion_ starts at 0 and version_ at 1, so the first call scans. Later calls reuse
    // the answer until MarkChanged.
    if (checkedVersion_ != version_) {
        checkedVersion_ = version_;
        transparent_ = false;
        const std::vector<std::uint8_t>& bytes = pixels();
        for (std::size_t i = 3; format_ == TextureFormat::Rgba8 && i < bytes.size() && !transparent_; i += 4) {
            transparent_ = bytes[i] < 255;
        }
    }
    return transparent_;
}

void Textures::Register(std::shared_ptr<Texture> texture) {
    // A second texture with the same name replaces the first, which lives on only while others
    // still hold it.
    const std::string name = texture->name();
    Registry()[name] = std::move(texture);
}

std::shared_ptr<Texture> Textures::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void Textures::Clear() { Registry().clear(); }

}  // namespace engine
