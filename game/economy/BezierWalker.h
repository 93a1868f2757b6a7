#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Korvane {

class BezierSpline;

// Carries its object along a spline at an even speed, from start to end in travelTime seconds
// of game time, and calls onPathCompleted once on arrival. It leaves the object's rotation alone.
class BezierWalker : public engine::Behaviour {
public:
    engine::Ref<BezierSpline> spline;
    float travelTime = 1.0f;
    std::function<void()> onPathCompleted;

    // Share of the way covered, 0 to 1.
    float NormalizedT() const { return normalizedT; }

    void Update() override;

private:
    float normalizedT = 0.0f;
    bool completed = false;
};

}  // namespace Korvane
