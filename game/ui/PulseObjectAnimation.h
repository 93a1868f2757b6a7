#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace GameHelpers {

// Breathes its target's scale back and forth for as long as it is enabled; every enable starts
// again from scale 1, so pulses never add up.
class PulseObjectAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 sizeEnd{0.2f};
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Spins its target without end, each enable at a new speed drawn from a range.
class RotateObjectAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float minDuration = 0.2f;
    float maxDuration = 0.7f;
    engine::Ease ease = engine::Ease::Linear;
    engine::Vector3 angle{0.0f, 0.0f, -360.0f};
    float duration = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};

// Removes its own object a while after its first frame, in real time.
class DestroyObjectInTime : public engine::Behaviour {
public:
    float delay = 2.0f;

    void Start() override;
};

}  // namespace GameHelpers
