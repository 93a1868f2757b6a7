/*
 * Checks how Printable turns raw bytes into text fit for a terminal: control bytes, malformed
 * UTF-8 and direction overrides come out as \x escapes, a backslash is doubled, and well-formed
 * text passes unchanged.
 */
#include "engine/core/Printable.h"

#include <gtest/gtest.h>

namespace {

using engine::Printable;

TEST(Printable, EscapesWhatCouldDriveATerminalAndKeepsText) {
    const struct {
        std::string bytes;
        // Literals are split after some \x escapes because a hex escape would otherwise swallow
        // following digits or letters such as the c in "cba".
        std::string printed;
    } cases[] = {
        {"CubeData", "CubeData"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"back\\slash", "back\\\\slash"},
        {"W\xc3\xbcrfel \xe2\x82\xac \xf0\x9f\x8e\xb2", "W\xc3\xbcrfel \xe2\x82\xac \xf0\x9f\x8e\xb2"},  // ü € 🎲
        {"\xff\xfe", "\\xff\\xfe"},                                          // not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                                          // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                                 // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},                                          // cut short
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},                                 // the C1 control sequence introducer
        {"abc\xe2\x80\xae" "cba", "abc\\xe2\\x80\\xaecba"},                  // a right-to-left override
        {"\x7f", "\\x7f"},
    };
    for (const auto& c : cases) EXPECT_EQ(Printable(c.bytes), c.printed) << c.printed;
}

TEST(Printable, CutsLongNames) {
    EXPECT_EQ(Printable(std::string(1000, 'a'), 8), "aaaaaaaa...");
    EXPECT_EQ(Printable("aaaaaaaa", 8), "aaaaaaaa");
    // The limit counts printed characters, dots excluded: an escape takes four, so two fit in 8.
    EXPECT_EQ(Printable(std::string(1000, '\x01'), 8), "\\x01\\x01...");
}

}  // namespace
