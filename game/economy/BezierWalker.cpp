/*
 * Advances the covered share each frame and places the object at that share of the spline's
 * length, finishing with the callback.
 */
#include "game/economy/BezierWalker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/economy/BezierSpline.h"

namespace Korvane {

void BezierWalker::Update() {
    if (completed || !spline) return;
    // A travel time of zero or less arrives in the first update.
    normalizedT = travelTime > 0.0f ? std::min(1.0f, normalizedT + engine::Time::deltaTime() / travelTime) : 1.0f;
    transform().SetPosition(spline->GetPointAtDistance(normalizedT * spline->Length()));
    if (normalizedT < 1.0f) return;
    completed = true;
    if (onPathCompleted) onPathCompleted();
}

}  // namespace Korvane
