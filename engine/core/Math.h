#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Left-handed world: x right, y up, z forward.
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// A vector shorter than 1e-5 normalises to zero instead of NaN.
inline Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector3{0.0f} : v / length;
}
inline Vector2 Normalized(Vector2 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector2{0.0f} : v / length;
}

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }

// Euler angles in degrees, applied z first, then x, then y.
Quaternion Euler(Vector3 degrees);
Vector3 EulerAngles(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotation that turns +z towards `forward`, keeping `up` as close to up as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

}  // namespace engine
