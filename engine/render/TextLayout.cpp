/*
 * Turns styled runs of text into glyph quads aligned in a box. The runs are decoded and broken
 * into lines of items, each line is measured for pen positions and height, and the lines are then
 * stacked downwards from a top edge set by the vertical alignment. Items point into the caller's
 * runs, which must outlive the call; the result copies the colours but keeps the font pointers.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length; a stray continuation byte such as 0x80 fits no pattern
        // and gives 0.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits: 0xC3 0xA9 keeps 3 from the lead byte, then (3 << 6) |
        // 0x29 gives 0xE9.
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : U'\uFFFD');
        // After a broken sequence only the lead byte is skipped, so 0xC3 followed by 'A' gives
        // U+FFFD and then 'A'.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

float FitScale(float width, float maxWidth) {
    return maxWidth > 0.0f && width > maxWidth ? maxWidth / width : 1.0f;
}

namespace {

struct Item {
    char32_t codepoint;
    const TextRun* run;
    Font* font;
    float size;
    float x = 0.0f;  // pen position within the line
};

struct Line {
    std::vector<Item> items;
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

// Starts from zero each time, so a line can be measured again after items are added or removed.
void Measure(Line& line, float lineSpacing) {
    line.width = 0.0f;
    line.ascent = line.height = 0.0f;
    const Item* previous = nullptr;
    for (Item& item : line.items) {
        float x = line.width;
        // Kerning applies only between neighbours in the same font, since a pair across two fonts
        // has no common table.
        if (previous && previous->font == item.font) x += item.font->Kerning(previous->codepoint, item.codepoint) * item.size;
        item.x = x;
        line.width = x + item.font->GetGlyph(item.codepoint).advance * item.size;
        line.ascent = std::max(line.ascent, item.font->ascent() * item.size);
        line.height = std::max(line.height, item.font->lineHeight() * item.size * lineSpacing);
        previous = &item;
    }
    // Trailing spaces take no room when aligning.
    for (auto it = line.items.rbegin(); it != line.items.rend() && it->codepoint == U' '; ++it) line.width = it->x;
}

std::vector<Line> BreakLines(std::span<const TextRun> runs, const TextLayoutOptions& options) {
    // Starting with one line means that empty text still yields a line, and so a height.
    std::vector<Line> lines(1);
    const float maxWidth = options.boxMax.x - options.boxMin.x;
    for (const TextRun& run : runs) {
        Font* font = Font::Get(run.bold ? FontStyle::Bold : FontStyle::Regular);
        if (!font) continue;
        const float size = options.fontSize * run.sizeScale;
        for (char32_t cp : DecodeUtf8(run.text)) {
            if (cp == U'\n') {
                lines.emplace_back();
                continue;
            }
            Line& line = lines.back();
            line.items.push_back({cp, &run, font, size});
            // Spaces never trigger a break, as trailing ones add no width; the next visible
            // character does the check.
            if (!options.wrap || cp == U' ') continue;
            Measure(line, options.lineSpacing);
            if (line.width <= maxWidth) continue;
            // Move the last word to a new line when there is an earlier space to break at.
            auto space = std::find_if(line.items.rbegin(), line.items.rend(), [](const Item& i) { return i.codepoint == U' '; });
            // A word with no space before it on its line stays there and runs past the box.
            if (space == line.items.rend()) continue;
            Line next;
            // base() points just past the space, so when "ab cd" overflows at 'd', the old line
            // keeps "ab " and the new one starts with "cd".
            next.items.assign(space.base(), line.items.end());
            line.items.erase(space.base(), line.items.end());
            // This may reallocate the lines, so the reference `line` must not be used afterwards.
            lines.push_back(std::move(next));
        }
    }
    // Needed even after wrapping: split lines still hold their old sizes, and unwrapped ones have
    // not been measured at all.
    for (Line& line : lines) Measure(line, options.lineSpacing);
    return lines;
}

}  // namespace

TextLayout LayOutText(std::span<const TextRun> runs, const TextLayoutOptions& options) {
    std::vector<Line> lines = BreakLines(runs, options);
    // An empty line still has the height of the first font.
    Font* baseFont = Font::Get(runs.empty() || !runs.front().bold ? FontStyle::Regular : FontStyle::Bold);
    TextLayout layout;
    for (Line& line : lines) {
        if (line.items.empty() && baseFont) {
            line.height = baseFont->lineHeight() * options.fontSize * options.lineSpacing;
            line.ascent = baseFont->ascent() * options.fontSize;
        }
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += line.height;
    }

    const float boxHeight = options.boxMax.y - options.boxMin.y;
    float top = options.boxMax.y;
    // A block 4 high in a box 10 high starts 3 below the top; in a box of zero height it starts 2
    // above the point, centred on it.
    if (options.verticalAlignment == TextVerticalAlignment::Middle) top -= (boxHeight - layout.size.y) * 0.5f;
    if (options.verticalAlignment == TextVerticalAlignment::Bottom) top = options.boxMin.y + layout.size.y;
    const float boxWidth = options.boxMax.x - options.boxMin.x;

    for (const Line& line : lines) {
        // The tallest ascent in the line sets the baseline, so runs of different sizes share it.
        const float baseline = top - line.ascent;
        float left = options.boxMin.x;
        if (options.alignment == TextAlignment::Center) left += (boxWidth - line.width) * 0.5f;
        if (options.alignment == TextAlignment::Right) left += boxWidth - line.width;
        for (const Item& item : line.items) {
            const Glyph& glyph = item.font->GetGlyph(item.codepoint);
            // Glyphs without width, such as a space, need no quad; their advance is already in the
            // pen positions.
            if (glyph.quad.z <= glyph.quad.x) continue;
            const Vector2 pen{left + item.x, baseline};
            layout.glyphs.push_back({pen + Vector2{glyph.quad.x, glyph.quad.y} * item.size,
                                     pen + Vector2{glyph.quad.z, glyph.quad.w} * item.size, glyph.uv, item.run->color,
                                     item.font, item.size});
        }
        top -= line.height;
    }
    return layout;
}

}  // namespace engine
