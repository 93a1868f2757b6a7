/*
 * Declares the camera behaviour that MosaicController triggers on a slide. The projection field
 * picks between two private paths, which share one entry point and one callback contract.
 */
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Camera;
}

namespace Korvane {

// The mosaic camera's breath during a slide between pictures: the view widens and comes back.
class CameraMosaic : public engine::Behaviour {
public:
    enum class TypeCamera { Perspective = 0, Orthographic = 1 };

    // Set in the scene.
    engine::Ref<engine::Camera> _camera;
    TypeCamera projection = TypeCamera::Orthographic;
    float _enlargedSize = 10.0f;
    engine::Vector3 _maxPosition{0.0f};

    void StartMovingUp(float duration, const engine::AnimationCurve& curveEase, std::function<void()> callback);
    // Written only by the orthographic path, so it stays 0 until that path has run a frame.
    float CurrentSize() const { return _currentSize; }

    void Awake() override;

private:
    engine::Routine MoveUpOrthographic(float duration, engine::AnimationCurve curveEase, std::function<void()> callback);
    void MoveUpPerspective(float duration, const engine::AnimationCurve& curveEase, std::function<void()> callback);

    // Read from the camera at the start of each orthographic move, unlike _idlePosition, which is
    // recorded once in Awake.
    float _idleSize = 0.0f;
    float _currentSize = 0.0f;
    engine::Vector3 _idlePosition{0.0f};
};

}  // namespace Korvane
