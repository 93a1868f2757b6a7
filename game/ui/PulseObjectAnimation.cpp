/*
 * Ties endless scale and rotation tweens to the time a component is enabled, with OnDisable
 * killing what OnEnable started, and destroys an object through a delayed call.
 */
#include "game/ui/PulseObjectAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace GameHelpers {

void PulseObjectAnimation::Awake() {
    if (!target) target = &transform();
}

void PulseObjectAnimation::OnEnable() {
    if (!target) return;
    engine::Tweens::Kill(*target);
    target->SetLocalScale(engine::Vector3{1.0f});
    // Relative, so sizeEnd is added to the scale of 1 set above: the default 0.2 swings between
    // 1.0 and 1.2, half a second each way.
    engine::Tweens::Scale(*target, sizeEnd, duration).SetRelative().SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}

void PulseObjectAnimation::OnDisable() {
    if (target) engine::Tweens::Kill(*target);
}

void RotateObjectAnimation::OnEnable() {
    if (!target) return;
    duration = engine::VisualRandom::Range(minDuration, maxDuration);
    engine::Tweens::RotateLocal(*target, angle, duration, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Restart);
}

void RotateObjectAnimation::OnDisable() {
    if (target) engine::Tweens::Kill(*target);
}

void DestroyObjectInTime::Start() {
    engine::Ref<engine::GameObject> self = &gameObject();
    // The Ref is tested when the call fires, as the object may be gone before the delay is over.
    engine::Tweens::DelayedCall(delay, [self] {
        if (self) self->scene().Destroy(*self);
    });
}

}  // namespace GameHelpers
