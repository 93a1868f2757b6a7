#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextureFormat { Rgba8, R8 };

// Pixels in memory, drawn by code. Row 0 is the bottom row (v = 0), as in GL and screen space.
// The renderer uploads a texture when it is first drawn and again whenever its version changes.
class Texture {
public:
    Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::Rgba8);
    // An Rgba8 texture painted on the first read of its pixels, so a run that draws nothing
    // never paints it.
    using Painter = std::function<void(std::vector<std::uint8_t>& pixels)>;
    Texture(std::string name, int width, int height, Painter painter);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    std::vector<std::uint8_t>& pixels() {
        PaintIfPending();
        return pixels_;
    }
    const std::vector<std::uint8_t>& pixels() const {
        PaintIfPending();
        return pixels_;
    }
    // Call after changing the pixels so the GPU copy is refreshed.
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    // Some pixel is not fully opaque, so surfaces showing it must blend. Single-channel textures
    // have no alpha.
    bool hasTransparency() const;
    // Unique for the life of the process (GPU caches key on it, never on the address).
    std::uint64_t id() const { return id_; }

    bool repeat = false;  // wrap instead of clamping at the edges
    bool smooth = true;   // bilinear with mipmaps; false for nearest pixels

private:
    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    void PaintIfPending() const;
    mutable std::vector<std::uint8_t> pixels_;
    mutable Painter painter_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
    mutable std::uint64_t checkedVersion_ = 0;  // hasTransparency is worked out once per version
    mutable bool transparent_ = false;
};

// Textures by name, registered by the code that draws them at start-up.
class Textures {
public:
    static void Register(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> Find(std::string_view name);
    static void Clear();
};

// A process-wide id for GPU caches.
std::uint64_t NextResourceId();

}  // namespace engine
