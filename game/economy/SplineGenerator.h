#pragma once
#include <span>

#include "engine/core/Math.h"

namespace Korvane {

class BezierSpline;

// Builds the flight paths of collected items.
class SplineGenerator {
public:
    // A new smooth spline object under the runtime holder, from `beginPoint` through `points`
    // to `endPoint`.
    static BezierSpline& GetNewSpline(engine::Vector3 beginPoint, engine::Vector3 endPoint,
                                      std::span<const engine::Vector3> points);
};

}  // namespace Korvane
