#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// A piece of text in one look; rich text is a list of runs.
struct TextRun {
    std::string text;  // UTF-8; '\n' breaks the line
    Color color{1.0f};
    bool bold = false;
    float sizeScale = 1.0f;
};

struct TextLayoutOptions {
    float fontSize = 1.0f;  // units (pixels or world units) per em
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    // The text is aligned inside this box; a box of zero size aligns it around a point.
    Vector2 boxMin{0.0f};
    Vector2 boxMax{0.0f};
    bool wrap = false;  // break lines at spaces to fit the box's width
    float lineSpacing = 1.0f;
};

struct PlacedGlyph {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector4 uv{0.0f};
    Color color{1.0f};
    Font* font = nullptr;
    float size = 1.0f;  // units per em of this glyph
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size{0.0f};  // of the laid-out block
};

// Places the glyphs of `runs` (y up). Fonts are baked on demand; without a font nothing is placed.
TextLayout LayOutText(std::span<const TextRun> runs, const TextLayoutOptions& options);

// The uniform scale that brings a block `width` wide down to at most `maxWidth` (0: no limit);
// 1 when it already fits, so short texts keep their size.
float FitScale(float width, float maxWidth);

// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
