/*
 * Maps values, draws random points, formats times and numbers, tests shapes and searches object
 * trees, keeping no state between calls. The clock formats share one split into components and one
 * padding step, and the two searches that return a result rest on the same recursive walk. Where
 * several random numbers are needed, each is drawn in its own statement, because C++ leaves the
 * evaluation order of function arguments open and seeded runs must repeat.
 */
#include "game/helpers/HelperFunctions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace GameHelpers {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kDegreesToRadians = 0.017453292f;

// Field order matters: Components fills this by position and FormatTimeSpanHHMMSS unpacks it by
// position.
struct TimeComponents {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// A span's components, as a clock shows them: a whole day is dropped from the hours.
TimeComponents Components(HelperFunctions::TimeSpan span) {
    const std::int64_t ms = span.count();
    // 90,061,000 ms is 25 h 1 min 1 s and gives 1, 1, 1. Division truncates towards zero, so the
    // parts of a negative span are negative or zero: -61,000 ms gives 0, -1, -1.
    return {ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60};
}

// At least two digits, zero-padded after the sign: 3 gives "03", -3 gives "-03".
std::string TwoDigits(std::int64_t value) {
    // Recurses once, on the magnitude. Components stay between -59 and 59, so the negation cannot
    // overflow.
    if (value < 0) return "-" + TwoDigits(-value);
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string Fixed(double value, int decimals) {
    char text[400];  // room for every finite double written in full
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return {text, end};
}

std::string ToText(Vector3 v) {
    char text[128];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

float RoundHalfToEven(float value) {
    // Half of a tie ends in .25 or .75, so std::round never meets a tie here: 2.5 becomes 1.25,
    // then 1, then 2; 3.5 becomes 1.75, then 2, then 4.
    if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
    return std::round(value);
}

}  // namespace

// The ends must differ, as equal ones divide by zero and give infinity or NaN. A reversed range
// works: 2 between 10 and 0 gives -8 / -10 = 0.8.
float HelperFunctions::Normalize(float value, float min, float max) { return (value - min) / (max - min); }

double HelperFunctions::Normalize(double value, double min, double max) { return (value - min) / (max - min); }

float HelperFunctions::Denormalize(float normalized, float min, float max) { return (max - min) * normalized + min; }

Vector2 HelperFunctions::GetRandomVector(float radiusMin, float radiusMax, float minAngle, float maxAngle) {
    const float angle = engine::Random::Range(minAngle, maxAngle) * kDegreesToRadians;
    const Vector2 direction = engine::Normalized(Vector2{std::cos(angle), std::sin(angle)});
    // The distance is drawn directly, not weighted by area. From 0 to 1, distances up to 0.5 cover
    // only a quarter of the disc, so an even draw crowds points towards the centre.
    const float radius = engine::Random::Range(radiusMin, radiusMax);
    return direction * radius;
}

Vector2 HelperFunctions::GetRandomPointOnPlane(Vector2 point1, Vector2 point2) {
    const float x = engine::Random::Range(point1.x, point2.x);
    // The ends are swapped compared with x: the range starts at point2.y, which suits point1 as
    // the top left corner and point2 as the bottom right with y up.
    const float y = engine::Random::Range(point2.y, point1.y);
    return {x, y};
}

double HelperFunctions::LerpDouble(double a, double b, float t) {
    // Weighting both ends makes t = 1 return exactly b for finite values, which a + (b - a) * t
    // does not promise after rounding.
    return static_cast<double>(t) * b + static_cast<double>(1.0f - t) * a;
}

Vector3 HelperFunctions::RotatePointAroundPivot(Vector3 point, Vector3 pivot, engine::Quaternion rotation) {
    return pivot + rotation * (point - pivot);
}

// The comparison is strict, so an epsilon of 0 rejects even equal values; NaN matches nothing.
bool HelperFunctions::CompareFloat(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

Vector3 HelperFunctions::GetRandomPositionInRegion(const engine::BoxCollider& region) {
    const engine::Transform& transform = region.transform();
    const Vector3 half = region.size() * 0.5f;
    // The bounds start inside out, so the first corner replaces both.
    Vector3 low{std::numeric_limits<float>::max()};
    Vector3 high{std::numeric_limits<float>::lowest()};
    // All eight corners are needed because a rotated box can have its extremes at any of them. The
    // resulting bounds are larger than a tilted box, so the drawn point can lie outside the box
    // itself.
    for (const float x : {-half.x, half.x}) {
        for (const float y : {-half.y, half.y}) {
            for (const float z : {-half.z, half.z}) {
                const Vector3 corner = transform.TransformPoint(region.center() + Vector3{x, y, z});
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }
    const float x = engine::Random::Range(low.x, high.x);
    const float y = engine::Random::Range(low.y, high.y);
    const float z = engine::Random::Range(low.z, high.z);
    return {x, y, z};
}

std::string HelperFunctions::FormatTime(std::int64_t timeMS, TimeFormat format) {
    const TimeSpan span{timeMS};
    switch (format) {
        case TimeFormat::HoursMinutesSeconds: return FormatTimeSpanHHMMSS(span);
        case TimeFormat::MinutesSeconds: return FormatTimeSpanMMSS(span);
        case TimeFormat::Seconds: return TwoDigits(Components(span).seconds);
    }
    return "";
}

std::string HelperFunctions::FormatTimeSpanHHMMSS(TimeSpan span) {
    const auto [hours, minutes, seconds] = Components(span);
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string HelperFunctions::FormatTimeSpanMMSS(TimeSpan span) {
    const TimeComponents parts = Components(span);
    return TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string HelperFunctions::FormatDouble(double myNumber) {
    std::string text = Fixed(myNumber, 2);
    // The test reads the rounded text: 4.001 becomes "4.00" and is shortened to "4", while 4.01
    // keeps its decimals. Infinity and NaN do not end in "00" and are returned as written.
    if (!text.ends_with("00")) return text;
    // The whole part, as a truncating integer conversion writes it ("-0.001" gives "0"); numbers
    // beyond 32 bits keep all their digits rather than wrapping.
    return Fixed(std::trunc(myNumber) + 0.0, 0);
}

std::string HelperFunctions::FormatLongNumber(std::int64_t number) {
    // The magnitude as unsigned, so the most negative number has one too.
    const auto bits = static_cast<std::uint64_t>(number);
    const std::uint64_t magnitude = number < 0 ? 0 - bits : bits;
    const std::string digits = std::to_string(magnitude);
    std::string grouped = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to write are a multiple of three: for 1234567,
        // before the 2 (six left) and the 5 (three left). The i > 0 check keeps 123456 from
        // starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

Vector3 HelperFunctions::SnapPositionToGrid(Vector3 position) {
    return {RoundHalfToEven(position.x), RoundHalfToEven(position.y), RoundHalfToEven(position.z)};
}

bool HelperFunctions::CheckLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    // The lines meet at share b / a of p1-p2 and c / a of p3-p4; both must lie in 0 to 1.
    // Comparing against a avoids the division but needs a branch for its sign. For (0,0)-(2,2) and
    // (0,2)-(2,0), a is -8 and b and c are -4, so they cross halfway.
    const float a = (p2.y - p1.y) * (p3.x - p4.x) - (p2.x - p1.x) * (p3.y - p4.y);
    if (a == 0.0f) return false;
    const float b = (p1.x - p3.x) * (p3.y - p4.y) - (p1.y - p3.y) * (p3.x - p4.x);
    const float c = (p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x);
    if (a > 0.0f) return b >= 0.0f && b <= a && c >= 0.0f && c <= a;
    return b >= a && b <= 0.0f && c >= a && c <= 0.0f;
}

bool HelperFunctions::CheckLineCircleIntersection(Vector2 a, Vector2 b, Vector2 c, float r) {
    const Vector2 d = b - a;
    const Vector2 f = a - c;
    const float qa = glm::dot(d, d);
    const float qb = 2.0f * glm::dot(d, f);
    const float qc = glm::dot(f, f) - r * r;
    // The roots are the shares of a-b where the line meets the circle. From (-2,0) to (2,0) with
    // radius 1 at the origin, qa is 16, qb -16 and qc 3, so disc is 64 and the roots are 0.25 and
    // 0.75.
    const float disc = qb * qb - 4.0f * qa * qc;
    if (disc < 0.0f) return false;
    const float s = std::sqrt(disc);
    const float t1 = (-qb - s) / (2.0f * qa);
    if (t1 >= 0.0f && t1 <= 1.0f) return true;
    // The far root catches a segment that starts inside and leaves. When a equals b both roots are
    // 0 / 0, NaN, and the answer is false.
    const float t2 = (-qb + s) / (2.0f * qa);
    return t2 >= 0.0f && t2 <= 1.0f;
}

void HelperFunctions::FindChildrenByTag(std::vector<engine::GameObject*>& objs, const engine::Transform& parent,
                                        std::string_view tag, bool findDisabled) {
    for (engine::Transform* child : parent.children()) {
        engine::GameObject& object = child->gameObject();
        if ((findDisabled || object.activeInHierarchy()) && object.CompareTag(tag)) objs.push_back(&object);
        // Descends whether or not the child matched or is active, and leaves earlier entries of
        // objs in place.
        if (child->childCount() > 0) FindChildrenByTag(objs, *child, tag, findDisabled);
    }
}

engine::GameObject* HelperFunctions::FindObjectWithTagWithinChildren(const engine::Transform& root,
                                                                     std::string_view tag, bool findDisabled) {
    // The whole tree is searched even when the first match comes early.
    const auto found = FindObjectsWithTagWithinChildren(root, tag, findDisabled);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::GameObject*> HelperFunctions::FindObjectsWithTagWithinChildren(const engine::Transform& root,
                                                                                  std::string_view tag,
                                                                                  bool findDisabled) {
    std::vector<engine::GameObject*> found;
    FindChildrenByTag(found, root, tag, findDisabled);
    return found;
}

Vector2 HelperFunctions::WorldToCanvasSpace(Vector3 worldPosition, const engine::Canvas& canvas) {
    const engine::RectTransform& area = *canvas.rectTransform();
    const engine::Camera* camera = engine::Camera::main();
    Vector2 local{0.0f};
    // The camera is tested first, so the projection never runs through a null pointer. The path is
    // world to screen, screen to canvas-local, then back to world.
    if (!camera || !area.ScreenPointToLocalPoint(Vector2{camera->WorldToScreenPoint(worldPosition)}, local)) {
        engine::Log::Error("failed to convert worldPosition to canvas space. worldPosition: " + ToText(worldPosition));
        local = Vector2{0.0f};
    }
    return Vector2{area.transform().TransformPoint(Vector3{local, 0.0f})};
}

bool HelperFunctions::IsScreenPositionInRectangleBounds(Vector2 screenPosition, const engine::RectTransform& rect) {
    return rect.ContainsScreenPoint(screenPosition);
}

void HelperFunctions::ResetRigidbody(engine::Rigidbody& body, engine::Quaternion startRotation) {
    body.SetVelocity(Vector3{0.0f});
    body.SetAngularVelocity(Vector3{0.0f});
    body.transform().SetRotation(startRotation);
}

bool HelperFunctions::CompareColors(engine::Color a, engine::Color b, bool ignoreAlpha, float epsilon) {
    const engine::Color delta = glm::abs(a - b);
    return delta.r < epsilon && delta.g < epsilon && delta.b < epsilon && (ignoreAlpha || delta.a < epsilon);
}

std::string HelperFunctions::RemoveWhiteSpace(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // std::isspace is undefined for negative values other than EOF, which a signed char can
        // hold, hence the cast.
        if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
    }
    return kept;
}

bool HelperFunctions::Contains(const engine::Rect& one, const engine::Rect& two) {
    // Overlap needs both axes, and swapping the rectangles gives the same answer.
    return two.x <= one.x + one.width && one.x <= two.x + two.width && two.y <= one.y + one.height &&
           one.y <= two.y + two.height;
}

engine::Rect HelperFunctions::GetRect(const engine::RectTransform& element) {
    const Vector3 scale = element.transform().lossyScale();
    const Vector3 position = element.transform().position();
    const Vector2 pivot = element.pivot();
    const float width = element.rect().width * scale.x;
    const float height = element.rect().height * scale.y;
    const float x = position.x - width * pivot.x;
    // World y grows upwards, so it is flipped first. On a screen 1080 high, a centre-pivoted
    // element 100 high at y 1000 gives 80 - 50 = 30.
    const float y = (static_cast<float>(engine::Screen::height()) - position.y) - height * (1.0f - pivot.y);
    return {x, y, width, height};
}

}  // namespace GameHelpers
