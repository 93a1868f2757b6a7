#pragma once
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class FontStyle { Regular, Bold };

// Where a glyph is in the atlas and how it sits on the line, in em (1 = the font size), y up.
struct Glyph {
    Vector4 uv{0.0f};    // u0, v0, u1, v1
    Vector4 quad{0.0f};  // x0, y0, x1, y1 around the pen position on the baseline
    float advance = 0.0f;
};

// A TrueType font (DejaVu Sans by default) whose glyphs are baked on first use into a
// signed-distance atlas, so text stays crisp at every size. Glyph value 0.5 is the outline;
// the values 0 to 1 span distanceRange() em across it.
class Font {
public:
    // The font of a style, loaded on first use; null (said once in the log) when its file
    // cannot be read.
    static Font* Get(FontStyle style);
    // Overrides a style's font file; takes effect for fonts not loaded yet.
    static void SetPath(FontStyle style, std::filesystem::path path);
    static std::filesystem::path Path(FontStyle style);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineHeight() const { return lineHeight_; }
    float distanceRange() const;
    // Single channel; grows its contents (and version) as glyphs are baked.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    void Bake(char32_t codepoint, Glyph& glyph);

    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
