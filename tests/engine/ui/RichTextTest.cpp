/*
 * Checks how tagged text is split into runs that each carry one colour, weight and size. Table
 * cases go through the parser with a fixed base look and are compared run by run; they cover
 * nesting, alpha, unclosed tags and markup that is not understood and has to survive as text. A
 * last test turns rich text off on a label.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

using namespace engine;

namespace {

// The defaults repeat the base look of the tests, so a case spells out only what its tags change.
struct ExpectedRun {
    std::string text;
    Color color{1.0f};
    bool bold = false;
    float sizeScale = 1.0f;
};

struct RichCase {
    const char* name;
    const char* text;
    float baseAlpha;
    std::vector<ExpectedRun> expected;
};

const Color kRed{1, 0, 0, 1};
const Color kOrange = ColorFromHex(0xFFA500);

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

// Base look: white (with the case's alpha), regular, 40 units.
TEST_P(RichTextParsing, SplitsIntoRuns) {
    const RichCase& c = GetParam();
    const std::vector<TextRun> runs = ParseRichText(c.text, {1, 1, 1, c.baseAlpha}, false, 40.0f);
    // Has to be an ASSERT: with a different number of runs, the loop below could index past the
    // end of the expected list.
    ASSERT_EQ(runs.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const ExpectedRun& want = c.expected[i];
        EXPECT_EQ(runs[i].text, want.text) << c.name;
        for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(runs[i].color[channel], want.color[channel], 1e-4f) << c.name;
        EXPECT_EQ(runs[i].bold, want.bold) << c.name;
        EXPECT_FLOAT_EQ(runs[i].sizeScale, want.sizeScale) << c.name;
    }
}

// Sizes are relative to the base of 40, so size=80 gives a scale of 2. A tag's alpha is multiplied
// by the base alpha: red at 0.5 gives 0.5. Neighbours with the same look join, which is why an
// empty bold pair leaves the single run "ab".
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParsing,
    ::testing::Values(
        RichCase{"plain", "x3", 1, {{"x3"}}},
        RichCase{"empty", "", 1, {}},
        RichCase{"bold", "a<b>b</b>c", 1, {{"a"}, {"b", Color{1}, true}, {"c"}}},
        RichCase{"hex colour", "<color=#FF0000>red</color>!", 1, {{"red", kRed}, {"!"}}},
        RichCase{"hex colour with alpha", "<color=#00FF0080>g", 1, {{"g", {0, 1, 0, 128.0f / 255.0f}}}},
        RichCase{"nested name and size", "x<color=orange><size=80>big</size>o</color>", 1,
                 {{"x"}, {"big", kOrange, false, 2.0f}, {"o", kOrange}}},
        RichCase{"label alpha fades tagged runs", "<color=red>r</color>w", 0.5f, {{"r", {1, 0, 0, 0.5f}}, {"w", {1, 1, 1, 0.5f}}}},
        RichCase{"empty tags leave one run", "a<b></b>b", 1, {{"ab"}}},
        RichCase{"open tag lasts to the end", "<b>bold", 1, {{"bold", Color{1}, true}}},
        RichCase{"unknown tags stay text", "<i>x</i>", 1, {{"<i>x</i>"}}},
        RichCase{"closing nothing stays text", "a</b></color>", 1, {{"a</b></color>"}}},
        RichCase{"bad values stay text", "<color=#GG0000>x<size=big>y<color=nope>", 1,
                 {{"<color=#GG0000>x<size=big>y<color=nope>"}}},
        RichCase{"stray brackets stay text", "1 < 2 <<b>x</b> >", 1, {{"1 < 2 <"}, {"x", Color{1}, true}, {" >"}}}));

TEST(LabelRuns, PlainTextKeepsItsTags) {
    Label label;
    label.SetText("<b>x</b>");
    label.SetColor({0, 0, 1, 1});
    // Switched off after the text is set, and the runs still follow: one run, tags included, in
    // the label's own colour.
    label.SetRichText(false);
    const auto runs = label.runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_EQ(runs[0].color, Color(0, 0, 1, 1));
}

}  // namespace
