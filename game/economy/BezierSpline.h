#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Korvane {

// A smooth curve through an ordered list of world points: one cubic Bézier segment between each
// pair of neighbours, with control points that AutoConstructSpline sets so the curve passes
// every point without a kink.
class BezierSpline : public engine::Behaviour {
public:
    int Count() const { return static_cast<int>(points.size()); }
    // Starts over with `count` points at the object's position.
    void Initialize(int count);
    engine::Vector3 GetPointPosition(int index) const { return points[static_cast<std::size_t>(index)].position; }
    void SetPointPosition(int index, engine::Vector3 position);
    // A new point at `index`, between its neighbours, shifting the later ones up.
    void InsertNewPointAt(int index);
    // Tangents as a Catmull-Rom curve has them: along the line from the previous point to the next.
    void AutoConstructSpline();

    // The curve's length, and the point that far along it (clamped to its ends).
    float Length() const;
    engine::Vector3 GetPointAtDistance(float distance) const;

private:
    struct Point {
        engine::Vector3 position{0.0f};
        engine::Vector3 precedingControl{0.0f};
        engine::Vector3 followingControl{0.0f};
    };
    // Samples per segment for measuring lengths.
    static constexpr int kSamples = 24;

    engine::Vector3 SegmentPoint(int segment, float t) const;
    // Lengths along the curve at every sample, from 0 to Length(): measured when first asked for
    // after a change, as a spline is built point by point before it is walked.
    const std::vector<float>& SampleDistances() const;

    std::vector<Point> points;
    mutable std::vector<float> sampleDistances;
    mutable bool measured = false;
};

}  // namespace Korvane
