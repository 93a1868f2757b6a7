/*
 * Creates a spline object under Data::Runtime and fills in its points from begin to end.
 */
#include "game/economy/SplineGenerator.h"

#include "engine/core/Scene.h"
#include "game/economy/BezierSpline.h"
#include "game/shared/Data.h"

namespace Korvane {

BezierSpline& SplineGenerator::GetNewSpline(engine::Vector3 beginPoint, engine::Vector3 endPoint,
                                            std::span<const engine::Vector3> points) {
    engine::GameObject& object = engine::Scene::Current().CreateObject("Spline", Data::Runtime.get());
    auto& spline = object.AddComponent<BezierSpline>();
    spline.Initialize(2);
    spline.SetPointPosition(0, beginPoint);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Index 0 holds the begin point, so the inner points follow from 1: two of them take
        // indexes 1 and 2.
        const int index = static_cast<int>(i) + 1;
        spline.InsertNewPointAt(index);
        spline.SetPointPosition(index, points[i]);
    }
    // Count() is read after the inserts, because each of them moves the last index.
    spline.SetPointPosition(spline.Count() - 1, endPoint);
    // Comes last, so that it works on the final positions.
    spline.AutoConstructSpline();
    return spline;
}

}  // namespace Korvane
