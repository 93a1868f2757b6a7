/*
 * Starts tweens of user-interface values by giving the generic To a target, a getter, a setter and
 * an end value. Image and Label share Graphic's accessors for alpha and colour, while CanvasGroup
 * and the fill amount use their own.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::Tweens {

TweenHandle Fade(Image& image, float endAlpha, float duration) {
    return To(image, &Graphic::alpha, &Graphic::SetAlpha, endAlpha, duration);
}

TweenHandle Fade(Label& label, float endAlpha, float duration) {
    return To(label, &Graphic::alpha, &Graphic::SetAlpha, endAlpha, duration);
}

TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration) {
    return To(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, endAlpha, duration);
}

// The type is written engine::Color because inside Tweens plain Color names these functions.
TweenHandle Color(Image& image, engine::Color end, float duration) {
    return To(image, &Graphic::color, &Graphic::SetColor, end, duration);
}

TweenHandle Color(Label& label, engine::Color end, float duration) {
    return To(label, &Graphic::color, &Graphic::SetColor, end, duration);
}

TweenHandle FillAmount(Image& image, float end, float duration) {
    return To(image, &Image::fillAmount, &Image::SetFillAmount, end, duration);
}

}  // namespace engine::Tweens
