#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = Normalized(axis);
    if (n == Vector3{0.0f}) return Quaternion{1, 0, 0, 0};
    return glm::angleAxis(glm::radians(degrees), n);
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(Quaternion q) {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; for R = Ry Rx Rz, element (row 1, col 2) = -sin(x).
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        while (d < 0.0f) d += 360.0f;
        while (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3{0.0f}) return Quaternion{1, 0, 0, 0};
    Vector3 r = Normalized(glm::cross(up, f));
    if (r == Vector3{0.0f}) r = Normalized(glm::cross(Vector3{0, 0, 1} == f ? kRight : kForward, f));
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3{r, u, f});
}

}  // namespace engine
