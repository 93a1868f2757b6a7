/*
 * Checks text layout without a scene: centring and run colours, line wrapping, and the UTF-8
 * decoding of text. Layouts are judged by the boxes of their glyphs, gathered into overall corners
 * or grouped into lines. The first test needs the bold font to be installed and stops with its
 * path if it is not.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Starts from a huge value that any glyph lowers; a layout without glyphs would return that value
// unchanged.
Vector2 MinCorner(const TextLayout& layout) {
    Vector2 m{1e9f};
    for (const auto& g : layout.glyphs) m = glm::min(m, g.min);
    return m;
}
Vector2 MaxCorner(const TextLayout& layout) {
    Vector2 m{-1e9f};
    for (const auto& g : layout.glyphs) m = glm::max(m, g.max);
    return m;
}

TEST(TextLayoutTest, CentredTextSitsAroundThePointAndTakesTheRunColours) {
    ASSERT_NE(Font::Get(FontStyle::Bold), nullptr) << "DejaVu Sans Bold is missing: " << Font::Path(FontStyle::Bold);
    const std::vector<TextRun> runs{{"10", Color{1, 0, 0, 1}, true}, {"24", Color{0, 0, 1, 1}, true}};
    TextLayoutOptions options;
    options.fontSize = 2.0f;
    const TextLayout layout = LayOutText(runs, options);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // Centred by advances, so the ink may sit a little off the point.
    EXPECT_NEAR((MinCorner(layout).x + MaxCorner(layout).x) * 0.5f, 0.0f, 0.1f * options.fontSize);
    EXPECT_NEAR(layout.size.y, Font::Get(FontStyle::Bold)->lineHeight() * 2.0f, 1e-4f);
    // Glyph indices run on across runs: 0 and 1 belong to the red "10", 2 and 3 to the blue "24".
    EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.glyphs[2].color, (Color{0, 0, 1, 1}));
    EXPECT_LT(layout.glyphs[1].min.x, layout.glyphs[2].min.x);
}

TEST(TextLayoutTest, WrapBreaksAtSpacesToFitAndNewlinesAlwaysBreak) {
    const std::vector<TextRun> runs{{"one two three\nfour"}};
    TextLayoutOptions options;
    options.fontSize = 10.0f;
    options.alignment = TextAlignment::Left;
    options.boxMin = {0.0f, 0.0f};
    options.boxMax = {40.0f, 200.0f};
    options.wrap = true;
    const TextLayout layout = LayOutText(runs, options);
    std::vector<float> lineTops;
    for (const auto& g : layout.glyphs) {
        // Letters on one line differ in height, so tops within 3 units count as the same line;
        // with a font size of 10, separate lines lie further apart.
        if (std::none_of(lineTops.begin(), lineTops.end(), [&](float y) { return std::abs(y - g.max.y) < 3.0f; })) {
            lineTops.push_back(g.max.y);
        }
    }
    // No two words fit into 40 units, so both spaces break, and the newline adds the fourth line.
    EXPECT_EQ(lineTops.size(), 4u);
    EXPECT_LE(layout.size.x, 40.0f);
}

TEST(TextLayoutTest, Utf8DecodesAndMalformedBytesBecomeReplacements) {
    EXPECT_EQ(DecodeUtf8("Ok \xD0\x92\xD1\x81\xD0\xB5"), U"Ok Все");
    // The literal is split because b would otherwise be read as a further hex digit of \xFF. The
    // cut-off three-byte sequence E2 82 yields one replacement for each of its two bytes.
    EXPECT_EQ(DecodeUtf8("a\xFF" "b\xE2\x82"), U"a\uFFFDb\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
