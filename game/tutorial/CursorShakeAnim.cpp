/*
 * Builds one endless sequence each time the object is enabled, starting from the rotation Awake
 * saved, and kills it on disable and destroy.
 */
#include "game/tutorial/CursorShakeAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Korvane {

void CursorShakeAnim::Awake() { defaultLocalRotation = transform().localRotation(); }

void CursorShakeAnim::PlayAnim() {
    Kill();
    transform().SetLocalRotation(defaultLocalRotation);
    mSeq = engine::Tweens::Sequence();
    // Yoyo plays alternate loops backwards, so from rightRot the object returns through leftRot to
    // the saved rotation.
    mSeq.Append(engine::Tweens::RotateLocal(transform(), leftRot, animDur).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::RotateLocal(transform(), rightRot, animDur).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void CursorShakeAnim::Kill() {
    mSeq.Kill();
    mSeq = engine::Sequence();
}

}  // namespace Korvane
