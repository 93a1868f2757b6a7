/*
 * Splits tagged text into styled runs in one left-to-right pass. Parse sends plain stretches to
 * Append and bracketed candidates to ApplyTag. A tag produces no output: it only changes the
 * colour stack, the size stack or the bold depth, and the next Append reads that state through
 * Current. Refused tags go back through Append as text, so malformed markup never stops the parse.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> kNames{{
        {"aqua", 0x00FFFF},   {"black", 0x000000},    {"blue", 0x0000FF},    {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
        {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},   {"magenta", 0xFF00FF},
        {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},   {"orange", 0xFFA500},
        {"purple", 0x800080}, {"red", 0xFF0000},      {"silver", 0xC0C0C0},  {"teal", 0x008080},
        {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
    }};
    for (const auto& [known, rgb] : kNames) {
        // The match is exact and case-sensitive: "red" is found, "Red" is not, and its tag stays
        // text.
        if (known == name) return ColorFromHex(rgb);
    }
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> HexColor(std::string_view value) {
    // Relies on ColorValue having seen the leading '#'; on an empty value substr(1) would throw.
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // from_chars succeeds on a valid prefix, so "12345G" reports no error and stops at the G.
    // Comparing end with the last digit's end rejects it.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.size() == 6) return ColorFromHex(bits);
    // Alpha is the lowest byte: FF000080 gives colour FF0000 and alpha 128 / 255, about 0.5.
    return ColorFromHex(bits >> 8, static_cast<float>(bits & 0xFFu) / 255.0f);
}

std::optional<Color> ColorValue(std::string_view value) {
    return value.starts_with('#') ? HexColor(value) : NamedColor(value);
}

std::optional<float> SizeValue(std::string_view value) {
    float size = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // Written as !(size > 0) rather than size <= 0 so that a parsed NaN is refused along with zero
    // and negatives.
    if (error != std::errc{} || end != value.data() + value.size() || !(size > 0.0f)) return std::nullopt;
    return size;
}

bool SameLook(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.sizeScale == b.sizeScale;
}

class RichTextParser {
public:
    RichTextParser(Color color, bool bold, float fontSize) : color_(color), bold_(bold), fontSize_(fontSize) {}

    std::vector<TextRun> Parse(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t open = text.find('<', at);
            if (open == std::string_view::npos) {
                Append(text.substr(at));
                break;
            }
            Append(text.substr(at, open - at));
            const std::size_t close = text.find('>', open + 1);
            // The candidate runs to the next '>', even across another '<'. In "a<b<b>c" the first
            // candidate is "b<b", which is refused, so only its '<' becomes text and scanning
            // resumes right after it. The real <b> is then found, giving "a<b" plain and "c" bold.
            if (close != std::string_view::npos && ApplyTag(text.substr(open + 1, close - open - 1))) {
                at = close + 1;
            } else {
                Append("<");
                at = open + 1;
            }
        }
        // Moves the result out, so a parser serves one text; ParseRichText builds a new one for
        // each call.
        return std::move(runs_);
    }

private:
    // False when the tag is not one we know or cannot apply: the caller keeps it as text.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") {
            // A depth, not a flag: in <b><b>x</b>y</b> the y is still bold after the first close.
            ++boldDepth_;
            return true;
        }
        if (tag == "/b") {
            if (boldDepth_ == 0) return false;
            --boldDepth_;
            return true;
        }
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        if (tag.starts_with("color=")) {
            const auto color = ColorValue(tag.substr(6));
            if (!color) return false;
            // Multiplies by the base alpha, not by that of an enclosing tag, so nested colours do
            // not fade twice. With a base alpha of 0.5, a tag alpha of 0.5 gives 0.25 at any
            // depth.
            colors_.push_back({color->r, color->g, color->b, color->a * color_.a});
            return true;
        }
        if (tag.starts_with("size=")) {
            const auto size = SizeValue(tag.substr(5));
            if (!size) return false;
            sizes_.push_back(*size);
            return true;
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    TextRun Current() const {
        TextRun run;
        run.color = colors_.empty() ? color_ : colors_.back();
        run.bold = bold_ || boldDepth_ > 0;
        // A size of 30 over a fontSize of 20 gives a scale of 1.5. A font size of zero or less
        // falls back to 1, which avoids the division.
        run.sizeScale = sizes_.empty() || fontSize_ <= 0.0f ? 1.0f : sizes_.back() / fontSize_;
        return run;
    }

    void Append(std::string_view text) {
        if (text.empty()) return;
        TextRun run = Current();
        // Merging keeps neighbouring runs different when tags cancel out: "a<b></b>c" becomes the
        // single run "ac".
        if (!runs_.empty() && SameLook(runs_.back(), run)) {
            runs_.back().text += text;
            return;
        }
        run.text = text;
        runs_.push_back(std::move(run));
    }

    Color color_;
    bool bold_;
    float fontSize_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color color, bool bold, float fontSize) {
    return RichTextParser(color, bold, fontSize).Parse(text);
}

}  // namespace engine
