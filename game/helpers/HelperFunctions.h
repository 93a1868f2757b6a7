#pragma once
#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace engine {
class BoxCollider;
class Canvas;
class GameObject;
class RectTransform;
class Rigidbody;
class Transform;
}  // namespace engine

namespace GameHelpers {

// Stateless helpers shared by the game's components: value mapping, random points, formatting,
// geometry tests and searches by tag. Random draws come from the engine's one generator, in the
// order each function lists them, so seeded runs repeat.
class HelperFunctions {
public:
    enum class TimeFormat : std::int32_t { HoursMinutesSeconds = 0, MinutesSeconds = 1, Seconds = 2 };
    using TimeSpan = std::chrono::milliseconds;

    // (value - min) / (max - min), unclamped.
    static float Normalize(float value, float min, float max);
    static double Normalize(double value, double min, double max);
    // (max - min) * normalized + min, unclamped.
    static float Denormalize(float normalized, float min, float max);
    // A point at a drawn angle (degrees) and a drawn distance from the origin.
    static engine::Vector2 GetRandomVector(float radiusMin, float radiusMax, float minAngle, float maxAngle);
    // A point of the axis-aligned rectangle spanned by the two points.
    static engine::Vector2 GetRandomPointOnPlane(engine::Vector2 point1, engine::Vector2 point2);
    // t * b + (1 - t) * a with t unclamped.
    static double LerpDouble(double a, double b, float t);

    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    static engine::Vector2 ToXZ2D(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 ToXZ3D(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Quaternion rotation);
    static bool CompareFloat(float a, float b, float epsilon);
    template <std::totally_ordered T>
    static T Clamp(T val, T min, T max) {
        if (val < min) return min;
        if (val <= max) return val;
        return max;
    }

    // A point of the box's world bounds, drawn on x, then y, then z.
    static engine::Vector3 GetRandomPositionInRegion(const engine::BoxCollider& region);

    // The hours, minutes and seconds components (not totals) as two-digit numbers joined by ':'.
    static std::string FormatTime(std::int64_t timeMS, TimeFormat format);
    static std::string FormatTimeSpanHHMMSS(TimeSpan span);
    static std::string FormatTimeSpanMMSS(TimeSpan span);
    // Two decimals, or the whole number when they would both be zero: 3.0 gives "3", 2.5 "2.50".
    static std::string FormatDouble(double myNumber);
    // Digits in groups of three: 1234567 gives "1,234,567".
    static std::string FormatLongNumber(std::int64_t number);

    // Each component to the nearest integer, halves to the even one.
    static engine::Vector3 SnapPositionToGrid(engine::Vector3 position);
    // Whether segments p1-p2 and p3-p4 cross or touch; parallel segments never do.
    static bool CheckLineSegmentIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                             engine::Vector2 p4);
    // Whether segment A-B crosses the circle's outline; a segment wholly inside does not.
    static bool CheckLineCircleIntersection(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float r);

    // Appends the tagged objects below `parent`, depth first, a parent before its children.
    // Inactive objects are searched through; they are taken only when `findDisabled`.
    static void FindChildrenByTag(std::vector<engine::GameObject*>& objs, const engine::Transform& parent,
                                  std::string_view tag, bool findDisabled);
    static engine::GameObject* FindObjectWithTagWithinChildren(const engine::Transform& root, std::string_view tag,
                                                               bool findDisabled);
    static std::vector<engine::GameObject*> FindObjectsWithTagWithinChildren(const engine::Transform& root,
                                                                            std::string_view tag, bool findDisabled);

    // Where a world point seen by the main camera lies on the canvas, in the canvas's world units.
    // A point that cannot be converted (or no main camera) is logged as an error and taken as the
    // canvas's pivot.
    static engine::Vector2 WorldToCanvasSpace(engine::Vector3 worldPosition, const engine::Canvas& canvas);
    // Whether the element covers the screen point (screen-space canvas: no camera).
    static bool IsScreenPositionInRectangleBounds(engine::Vector2 screenPosition, const engine::RectTransform& rect);
    // Stops the body and turns it back to `startRotation`. Its centre of mass and inertia are
    // always the ones the engine computes from its colliders, so they need no reset.
    static void ResetRigidbody(engine::Rigidbody& body, engine::Quaternion startRotation);

    static bool CompareColors(engine::Color a, engine::Color b, bool ignoreAlpha, float epsilon);
    // Removes every white-space character.
    static std::string RemoveWhiteSpace(std::string_view text);
    // Whether the rectangles overlap, touching edges included.
    static bool Contains(const engine::Rect& one, const engine::Rect& two);
    // The element's screen rectangle measured from the top edge of the screen (y down).
    static engine::Rect GetRect(const engine::RectTransform& element);
};

}  // namespace GameHelpers
