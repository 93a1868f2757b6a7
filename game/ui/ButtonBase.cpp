/*
 * Scales the button down on press and back to 1 on release or when the pointer leaves. The
 * handlers pass the event to the base button first, then kill the running tween before starting
 * their own, so a quick tap does not leave two scales competing.
 */
#include "game/ui/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Pellimor {

using engine::Ease;

float ButtonBase::SpringBackSeconds(ButtonAnimationtype type) { return type == ButtonAnimationtype::Elastic ? 0.4f : 0.25f; }

void ButtonBase::Awake() {
    engine::Button::Awake();
    target = &transform();
}

void ButtonBase::OnDestroy() {
    if (target) engine::Tweens::Kill(*target);
}

void ButtonBase::OnPointerDown(const engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    isDown = true;
    engine::Tweens::Kill(*target);
    engine::Tweens::Scale(*target, kPressedScale, kPressSeconds).SetEase(Ease::OutCubic).SetUpdate(true);
}

void ButtonBase::OnPointerUp(const engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    SpringBack();
}

void ButtonBase::OnPointerExit(const engine::PointerEventData& data) {
    engine::Button::OnPointerExit(data);
    SpringBack();
}

void ButtonBase::SpringBack() {
    // Release and exit can both follow one press; the first clears isDown and the second does
    // nothing. A pointer that leaves without pressing stops here too.
    if (!isDown) return;
    isDown = false;
    engine::Tweens::Kill(*target);
    // None keeps this plain ease and takes 0.25 seconds, as Back does.
    Ease ease = Ease::OutCubic;
    if (buttonAnimType == ButtonAnimationtype::Elastic) ease = Ease::OutElastic;
    if (buttonAnimType == ButtonAnimationtype::Back) ease = Ease::OutBack;
    engine::Tweens::Scale(*target, 1.0f, SpringBackSeconds(buttonAnimType)).SetEase(ease).SetUpdate(true);
}

}  // namespace Pellimor
