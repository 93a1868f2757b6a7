#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace Korvane {

// One of the three slots a picture stands in; slides between the anchors.
class MosaicLocation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _transform;

    engine::Transform& GetTransform() const { return *_transform; }
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 value);
    void SetActive(bool value);
    void MoveToPosition(engine::Vector3 position, float duration, const engine::AnimationCurve& curveEase,
                        std::function<void()> callback);
};

}  // namespace Korvane
