/*
 * Animates the mosaic camera while pictures slide, by orthographic size or by local position
 * depending on projection. Awake registers the instance and records the rest position, and
 * MosaicController then calls StartMovingUp for slides at normal speed. One path is a
 * frame-by-frame routine, the other a tween; both report their end through an optional callback.
 */
#include "game/mosaic/CameraMosaic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/shared/Controllers.h"
#include "game/helpers/HelperFunctions.h"

namespace Korvane {

using GameHelpers::HelperFunctions;

void CameraMosaic::Awake() {
    Controllers::CameraMosaic = this;
    if (_camera) _idlePosition = _camera->transform().localPosition();
}

void CameraMosaic::StartMovingUp(float duration, const engine::AnimationCurve& curveEase, std::function<void()> callback) {
    if (projection == TypeCamera::Orthographic) {
        StartRoutine(MoveUpOrthographic(duration, curveEase, std::move(callback)));
    } else {
        MoveUpPerspective(duration, curveEase, std::move(callback));
    }
}

// Takes the curve by value because the routine outlives the call that started it. With a duration
// of zero or less the loop is skipped and only the callback runs.
engine::Routine CameraMosaic::MoveUpOrthographic(float duration, engine::AnimationCurve curveEase,
                                                 std::function<void()> callback) {
    _idleSize = _camera->orthographicSize();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float v = curveEase.Evaluate(HelperFunctions::Normalize(elapsed, 0.0f, duration));
        _currentSize = HelperFunctions::Denormalize(v, _idleSize, _enlargedSize);
        _camera->SetOrthographicSize(_currentSize);
    }
    if (callback) callback();
}

void CameraMosaic::MoveUpPerspective(float duration, const engine::AnimationCurve& curveEase,
                                     std::function<void()> callback) {
    engine::Transform& eye = _camera->transform();
    // Dropping the old tween and returning to rest first keeps a new move from starting at a
    // halfway position.
    engine::Tweens::Kill(eye);
    eye.SetLocalPosition(_idlePosition);
    engine::Tweens::MoveLocal(eye, _maxPosition, duration).SetEase(curveEase).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace Korvane
