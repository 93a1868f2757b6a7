/*
 * Keeps points with two control handles each and reads them as a curve measured by distance.
 * Changing the points drops the measured lengths, and the next query rebuilds them through
 * SampleDistances. New points start with their handles on themselves, so AutoConstructSpline has
 * to run after the points are placed.
 */
#include "game/economy/BezierSpline.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Korvane {

void BezierSpline::Initialize(int count) {
    const engine::Vector3 origin = transform().position();
    points.assign(static_cast<std::size_t>(count), Point{origin, origin, origin});
    measured = false;
}

// Both handles shift with the point, so the tangent there keeps its direction and length.
void BezierSpline::SetPointPosition(int index, engine::Vector3 position) {
    Point& point = points[static_cast<std::size_t>(index)];
    const engine::Vector3 shift = position - point.position;
    point.position = position;
    point.precedingControl += shift;
    point.followingControl += shift;
    measured = false;
}

// Takes an index from 0 to Count(). At 0 the object's own position stands in for the missing
// previous point; at Count() the new point lands on the last one.
void BezierSpline::InsertNewPointAt(int index) {
    const auto at = static_cast<std::size_t>(index);
    const engine::Vector3 previous = at > 0 ? points[at - 1].position : transform().position();
    const engine::Vector3 next = at < points.size() ? points[at].position : previous;
    const engine::Vector3 middle = (previous + next) * 0.5f;
    points.insert(points.begin() + index, Point{middle, middle, middle});
    measured = false;
}

void BezierSpline::AutoConstructSpline() {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3 previous = points[i > 0 ? i - 1 : i].position;
        const engine::Vector3 next = points[i + 1 < count ? i + 1 : i].position;
        const engine::Vector3 tangent = (next - previous) * 0.5f;
        // An end point has only one neighbour: its tangent runs along its one segment.
        const float scale = (i == 0 || i + 1 == count) ? 2.0f : 1.0f;
        // With points at x = 0, 3 and 9 the middle tangent is 4.5, so its handles sit at 1.5 and
        // 4.5.
        points[i].precedingControl = points[i].position - tangent * scale / 3.0f;
        points[i].followingControl = points[i].position + tangent * scale / 3.0f;
    }
    measured = false;
}

float BezierSpline::Length() const {
    const std::vector<float>& distances = SampleDistances();
    return distances.empty() ? 0.0f : distances.back();
}

engine::Vector3 BezierSpline::GetPointAtDistance(float distance) const {
    if (points.size() < 2) return points.empty() ? transform().position() : points.front().position;
    const std::vector<float>& distances = SampleDistances();
    const float clamped = std::clamp(distance, 0.0f, Length());
    // The search leaves out the first and last entries, so the sample found always has a
    // successor. With three points the full length gives sample 47 and within 1, hence t = 1 on
    // segment 1.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, clamped);
    const auto sample = static_cast<int>(after - distances.begin()) - 1;
    const float from = distances[static_cast<std::size_t>(sample)];
    const float to = distances[static_cast<std::size_t>(sample) + 1];
    const float within = to > from ? (clamped - from) / (to - from) : 0.0f;
    const float t = (static_cast<float>(sample % kSamples) + within) / kSamples;
    return SegmentPoint(sample / kSamples, t);
}

engine::Vector3 BezierSpline::SegmentPoint(int segment, float t) const {
    const Point& start = points[static_cast<std::size_t>(segment)];
    const Point& end = points[static_cast<std::size_t>(segment) + 1];
    const float u = 1.0f - t;
    return u * u * u * start.position + 3.0f * u * u * t * start.followingControl +
           3.0f * u * t * t * end.precedingControl + t * t * t * end.position;
}

const std::vector<float>& BezierSpline::SampleDistances() const {
    if (measured) return sampleDistances;
    measured = true;
    sampleDistances.clear();
    if (points.size() < 2) return sampleDistances;
    const int segments = Count() - 1;
    float length = 0.0f;
    engine::Vector3 last = points.front().position;
    sampleDistances.push_back(0.0f);
    for (int sample = 1; sample <= segments * kSamples; ++sample) {
        // Subtracting one keeps a segment's closing sample at its own t = 1: sample 24 belongs to
        // segment 0, and the last sample never asks for a segment past the end.
        const int segment = (sample - 1) / kSamples;
        const float t = static_cast<float>(sample - segment * kSamples) / kSamples;
        const engine::Vector3 point = SegmentPoint(segment, t);
        length += glm::length(point - last);
        sampleDistances.push_back(length);
        last = point;
    }
    return sampleDistances;
}

}  // namespace Korvane
