/*
 * Moves a flyer along its curves to a target that may itself be moving. Create scatters and
 * records the start and sets the timer to 0, which lets Update run; Update then places and scales
 * the flyer each frame and, if so set, destroys it once HasReachedTarget says so.
 */
#include "game/helpers/UIMoveToTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace GameHelpers {

bool UIMoveToTarget::HasReachedTarget() const {
    if (!m_target) return true;
    const engine::Vector3 apart = m_target->position() - transform().position();
    // Compares squared lengths, so the limit of 0.0001 means closer than 0.01 units.
    return glm::dot(apart, apart) < 0.0001f;
}

void UIMoveToTarget::Create(engine::Transform& target) {
    m_target = target;
    const float dx = engine::VisualRandom::Range(-m_spawnDeviation.x, m_spawnDeviation.x);
    const float dy = engine::VisualRandom::Range(-m_spawnDeviation.y, m_spawnDeviation.y);
    m_startPosition = transform().position() + engine::Vector3{dx, dy, 0.0f};
    transform().SetPosition(m_startPosition);
    SetScale(0.0f);
    m_timer = 0.0f;
    if (m_randomSign) m_sign = engine::VisualRandom::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

void UIMoveToTarget::Update() {
    if (m_timer == -1.0f) return;
    // A lost target counts as reached, so with this flag set the flyer goes at once instead of
    // hanging in place.
    if (m_destroyIfReachedTarget && HasReachedTarget()) {
        gameObject().scene().Destroy(gameObject());
        return;
    }
    if (!m_target) return;  // kept after its target went
    m_timer += engine::Time::unscaledDeltaTime();
    const float t = std::clamp(m_timer / m_duration, 0.0f, 1.0f);
    const float k = std::clamp(m_curveInterpolate.Evaluate(t), 0.0f, 1.0f);
    // At a curve value of 0.5 and a scale of 300 the flyer sits 150 units to one side.
    const float swing = m_curveHorizontal.Evaluate(t) * m_curveHorizontalScale * m_sign;
    engine::Vector3 position = glm::mix(m_startPosition, m_target->position(), k);
    position.x += swing;
    transform().SetPosition(position);
    SetScale(t);
}

void UIMoveToTarget::SetScale(float progress) {
    transform().SetLocalScale(engine::Vector3{m_curveImageScale.Evaluate(progress) * m_imgScaleMultiplier});
}

}  // namespace GameHelpers
