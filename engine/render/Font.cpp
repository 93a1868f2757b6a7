/*
 * Loads each font file on first use and bakes its glyphs, one at a time, into that font's
 * single-channel distance atlas. Get fills a slot; after that GetGlyph answers from a map and
 * calls Bake on the first request for a codepoint. Bake packs bitmaps left to right in rows and
 * flags the texture as changed. Results are divided by kBakePixels, so callers get em and multiply
 * by their own font size. Slots, map and packing cursor are plain shared state, so calls must not
 * overlap.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Glyphs are baked at this many pixels per em, with this many pixels of distance on each side.
constexpr float kBakePixels = 48.0f;
constexpr int kPadding = 8;
constexpr unsigned char kOnEdge = 128;
constexpr float kPixelDistanceScale = 128.0f / static_cast<float>(kPadding);
constexpr int kAtlasSize = 1024;

struct Slot {
    std::filesystem::path path;
    std::unique_ptr<Font> font;
    // Tells a load that failed from one not attempted, so a bad file is read and logged once.
    bool tried = false;
};

// Indexed by FontStyle, so the entries must keep the enum's order.
std::array<Slot, 2>& Slots() {
    static std::array<Slot, 2> slots = {
        Slot{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr, false},
        Slot{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr, false},
    };
    return slots;
}
}  // namespace

struct Font::Impl {
    // info points into these bytes, so they must stay unchanged for as long as it is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 0.0f;  // font units to baked pixels
};

Font* Font::Get(FontStyle style) {
    Slot& slot = Slots()[static_cast<std::size_t>(style)];
    if (slot.font || slot.tried) return slot.font.get();
    slot.tried = true;
    std::ifstream in(slot.path, std::ios::binary);
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        Log::Error("cannot read the font " + slot.path.string() + "; text is not drawn");
        return nullptr;
    }
    impl->scale = stbtt_ScaleForMappingEmToPixels(&impl->info, kBakePixels);
    slot.font.reset(new Font(std::move(impl)));
    return slot.font.get();
}

void Font::SetPath(FontStyle style, std::filesystem::path path) {
    Slot& slot = Slots()[static_cast<std::size_t>(style)];
    // Glyph references and the atlas may already be in use, so a loaded font stays.
    if (slot.font) return;
    slot.path = std::move(path);
    // Lets Get try again after an earlier path failed.
    slot.tried = false;
}

std::filesystem::path Font::Path(FontStyle style) { return Slots()[static_cast<std::size_t>(style)].path; }

Font::Font(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)), atlas_(std::make_shared<Texture>("FontAtlas", kAtlasSize, kAtlasSize, TextureFormat::R8)) {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
    // scale / kBakePixels is one over the units per em: with 2048 units, an ascent of 1536 becomes
    // 0.75.
    const float toEm = impl_->scale / kBakePixels;
    ascent_ = static_cast<float>(ascent) * toEm;
    descent_ = static_cast<float>(descent) * toEm;
    lineHeight_ = static_cast<float>(ascent - descent + lineGap) * toEm;
}

Font::~Font() = default;

// 255 steps / 16 per pixel / 48 pixels per em, about 0.33 em.
float Font::distanceRange() const { return 255.0f / kPixelDistanceScale / kBakePixels; }

const Glyph& Font::GetGlyph(char32_t codepoint) {
    // The entry is made before baking, so a blank or left-out glyph is not tried again. References
    // into an unordered_map survive later inserts.
    auto [it, inserted] = glyphs_.try_emplace(codepoint);
    if (inserted) Bake(codepoint, it->second);
    return it->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int units = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) * impl_->scale / kBakePixels;
}

void Font::Bake(char32_t codepoint, Glyph& glyph) {
    const int cp = static_cast<int>(codepoint);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, cp, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * impl_->scale / kBakePixels;

    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&impl_->info, impl_->scale, cp, kPadding, kOnEdge,
                                               kPixelDistanceScale, &w, &h, &xoff, &yoff);
    if (!sdf) return;  // blank, like a space
    if (cursorX_ + w > kAtlasSize) {
        cursorX_ = 0;
        // The one-pixel gap keeps linear filtering from picking up a neighbour.
        cursorY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (cursorY_ + h > kAtlasSize) {
        Log::Warning("font atlas full; a glyph is left out");
        stbtt_FreeSDF(sdf, nullptr);
        // The glyph keeps its advance but has an empty quad, so the spacing of the text holds.
        return;
    }
    // The bitmap's first row is its top; the atlas's first row is its bottom.
    auto& pixels = atlas_->pixels();
    for (int row = 0; row < h; ++row) {
        const int atlasRow = cursorY_ + (h - 1 - row);
        std::copy_n(sdf + row * w, w, pixels.begin() + atlasRow * kAtlasSize + cursorX_);
    }
    stbtt_FreeSDF(sdf, nullptr);

    const float size = static_cast<float>(kAtlasSize);
    glyph.uv = {static_cast<float>(cursorX_) / size, static_cast<float>(cursorY_) / size,
                static_cast<float>(cursorX_ + w) / size, static_cast<float>(cursorY_ + h) / size};
    // yoff counts down from the baseline to the bitmap's top: yoff -40 with h 50 gives y from
    // -10/48 to 40/48.
    glyph.quad = {static_cast<float>(xoff) / kBakePixels, static_cast<float>(-(yoff + h)) / kBakePixels,
                  static_cast<float>(xoff + w) / kBakePixels, static_cast<float>(-yoff) / kBakePixels};
    cursorX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    atlas_->MarkChanged();
}

}  // namespace engine
