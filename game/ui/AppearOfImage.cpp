/*
 * Fades an image or a label from zero alpha to endValue on enable. Awake looks on the same object
 * when no component was set, and showing does nothing if none is found.
 */
#include "game/ui/AppearOfImage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace BasicCore {

void AppearOfImage::Awake() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
}

void AppearOfImage::OnEnable() {
    // Ends an unfinished fade, which would otherwise run against the new one.
    DOKill();
    OnShow();
}

void AppearOfImage::OnShow() {
    if (!image) return;
    image->SetAlpha(0.0f);
    engine::Tweens::Fade(*image, endValue, duration).OnComplete([self = engine::Ref<AppearOfImage>(this)] {
        if (self) self->OnEndShow();
    });
}

void AppearOfImage::DOKill() {
    if (image) engine::Tweens::Kill(image.get());
}

void AppearOfText::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Label>();
    // Read before the first fade clears the alpha, so later enables reuse the same red, green and
    // blue.
    if (text) defaultColor = text->color();
}

void AppearOfText::OnEnable() { OnShow(); }

void AppearOfText::OnShow() {
    if (!text) return;
    engine::Tweens::Kill(text.get());
    text->SetColor({defaultColor.r, defaultColor.g, defaultColor.b, 0.0f});
    engine::Tweens::Fade(*text, endValue, duration);
}

}  // namespace BasicCore
