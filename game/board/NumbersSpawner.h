#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace Korvane {

class FloatingNumber;

// Shows a merge's value as a floating number that flies to the slice counter; on arrival the
// waiting callback credits it.
class NumbersSpawner : public engine::Behaviour {
public:
    // Set in the scene. One template per multiplier level; index 0 is never used.
    std::vector<engine::Template<FloatingNumber>> numberTemplates;
    engine::Ref<engine::Transform> moveTarget;  // a world-space point where the slice counter shows
    bool useOffsetX = false;
    float offsetX = 5.0f;
    float speedMoveToTarget = 1.0f;
    engine::AnimationCurve curveAcceleration;
    // A chain of merges in one spot lines its numbers up instead of piling them: a number that
    // starts within `stackReach` of the last one, while that one is on show, starts a step on
    // from it. A zero step piles them.
    engine::Vector3 stackStep{0.0f};
    float stackReach = 1.0f;

    void Awake() override;
    // `callback` runs when the number has arrived and starts to fade out.
    void Spawn(int value, engine::Vector3 position, std::function<void()> callback);
    const engine::Template<FloatingNumber>& GetNumberTemplate() const;

private:
    engine::Ref<FloatingNumber> lastNumber;
};

}  // namespace Korvane
