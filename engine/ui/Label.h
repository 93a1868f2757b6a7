#pragma once
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text in the rectangle; fontSize is in the canvas's reference pixels. With rich text on, the
// tags of ParseRichText style parts of it. Labels are not raycast targets unless asked, so the
// text on a button never takes the button's press.
class Label final : public Graphic {
public:
    Label() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    TextVerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TextVerticalAlignment alignment) { verticalAlignment_ = alignment; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Break lines at spaces to fit the rectangle's width.
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool richText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    // A line too wide for the rectangle is drawn smaller instead of spilling out (growing numbers).
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }

    // The text split into runs of one look; one run in the label's own look without rich text.
    std::vector<TextRun> runs() const;

private:
    std::string text_;
    float fontSize_ = 40.0f;
    TextAlignment alignment_ = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment_ = TextVerticalAlignment::Middle;
    bool bold_ = false;
    bool wrap_ = false;
    bool richText_ = true;
    bool shrinkToFit_ = false;
};

}  // namespace engine
