#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Korvane {

// Rocks its object between two local rotations for as long as it is enabled.
class CursorShakeAnim : public engine::Behaviour {
public:
    // Local rotations in Euler degrees.
    engine::Vector3 leftRot{0.0f};
    engine::Vector3 rightRot{0.0f};
    // Seconds of one swing.
    float animDur = 1.0f;
    engine::Sequence mSeq;
    engine::Quaternion defaultLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void PlayAnim();
    void Kill();

    void Awake() override;
    void OnEnable() override { PlayAnim(); }
    void OnDisable() override { Kill(); }
    void OnDestroy() override { Kill(); }
};

}  // namespace Korvane
