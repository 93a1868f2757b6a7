#pragma once
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Splits text with the tags <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b> and <size=N>
// (each closed by its </...>, nesting allowed) into runs; neighbouring runs differ in look.
// Untagged text has the base colour, boldness and size. A tag's colour replaces the base
// colour's channels but its alpha is multiplied by the base alpha, so fading a label fades
// every run. Sizes are absolute, in the units of `fontSize`; runs carry them as a scale of it.
// Anything else in angle brackets, a closing tag with nothing open and a malformed value stay
// literal text; a tag left open lasts to the end.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, bool bold, float fontSize);

}  // namespace engine
