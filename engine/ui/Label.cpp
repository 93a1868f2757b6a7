/*
 * Turns a label's text and style into runs for drawing.
 */
#include "engine/ui/Label.h"

#include "engine/ui/RichText.h"

namespace engine {

std::vector<TextRun> Label::runs() const {
    if (richText_) return ParseRichText(text_, color(), bold_, fontSize_);
    // Empty text gives no run at all, rather than a blank one.
    if (text_.empty()) return {};
    TextRun run;
    run.text = text_;
    run.color = color();
    run.bold = bold_;
    return {run};
}

}  // namespace engine
