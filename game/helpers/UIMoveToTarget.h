#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace GameHelpers {

// One flying icon: from where it was made to a target, swinging sideways and scaling by its
// curves, on unscaled time. It arrives only if its interpolation curve ends at 1 and its swing
// curve at 0.
class UIMoveToTarget : public engine::Behaviour {
public:
    float m_duration = 1.0f;
    float m_curveHorizontalScale = 300.0f;
    engine::AnimationCurve m_curveHorizontal;   // sideways swing by flight progress
    engine::AnimationCurve m_curveInterpolate;  // share of the way covered by flight progress
    float m_imgScaleMultiplier = 1.0f;
    engine::AnimationCurve m_curveImageScale;
    bool m_randomSign = true;
    bool m_destroyIfReachedTarget = true;
    engine::Vector2 m_spawnDeviation{0.0f};  // random offset of the start
    engine::Ref<engine::Transform> m_target;
    engine::Vector3 m_startPosition{0.0f};
    float m_timer = -1.0f;  // seconds flown; -1 until Create
    float m_sign = 1.0f;    // side of the swing

    // The target is gone, or the flyer sits on it.
    bool HasReachedTarget() const;
    void Create(engine::Transform& target);

    void Update() override;

private:
    void SetScale(float progress);
};

}  // namespace GameHelpers
