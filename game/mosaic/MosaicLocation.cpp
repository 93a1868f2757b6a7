/*
 * Places a slot's transform at once or slides it there with an eased tween that can report its end
 * through a callback, which may be empty.
 */
#include "game/mosaic/MosaicLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Korvane {

engine::Vector3 MosaicLocation::Position() const { return _transform->position(); }

void MosaicLocation::SetPosition(engine::Vector3 value) { _transform->SetPosition(value); }

void MosaicLocation::SetActive(bool value) { gameObject().SetActive(value); }

void MosaicLocation::MoveToPosition(engine::Vector3 position, float duration, const engine::AnimationCurve& curveEase,
                                    std::function<void()> callback) {
    // Ends a slide still under way, so two tweens never pull the slot to different targets.
    engine::Tweens::Kill(*_transform);
    engine::Tweens::Move(*_transform, position, duration).SetEase(curveEase).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace Korvane
