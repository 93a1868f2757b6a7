/*
 * Walks the input once, copying plain characters and whole UTF-8 sequences and escaping the
 * remaining bytes one at a time.
 */
#include "engine/core/Printable.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes` (no overlong forms, no
// surrogates, nothing past U+10FFFF) and its code point; 0 when there is none.
std::size_t Utf8Sequence(std::string_view bytes, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(0);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || bytes.size() < length) return 0;
    // Keeps the payload bits of the lead byte: 0xE2 has length 3, so the mask is 0x0F and 2
    // remains; 0x82 0xAC then make it 0x20AC.
    codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. 0xC0 0x80 decodes to
    // 0, below 0x80, and is refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

bool Invisible(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void Escape(std::string& out, char byte) {
    char text[5];
    // Without the cast to an unsigned byte, a negative char would widen and print as more than two
    // digits.
    std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(static_cast<std::uint8_t>(byte)));
    out += text;
}

}  // namespace

std::string Printable(std::string_view bytes, std::size_t limit) {
    std::string out;
    std::size_t i = 0;
    // The limit is tested before each piece, so the last one may overshoot: at 199 of 200, an
    // escaped three-byte sequence brings the output to 211.
    while (i < bytes.size() && out.size() < limit) {
        const char c = bytes[i];
        if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out += c;
            ++i;
        } else if (char32_t codePoint = 0; const std::size_t length = Utf8Sequence(bytes.substr(i), codePoint)) {
            if (Invisible(codePoint)) {
                for (std::size_t k = 0; k < length; ++k) Escape(out, bytes[i + k]);
            } else {
                out.append(bytes.substr(i, length));
            }
            i += length;
        } else {
            Escape(out, c);
            ++i;
        }
    }
    if (i < bytes.size()) out += "...";
    return out;
}

}  // namespace engine
