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
    // Inverse of Euler(): q = Ry * Rx * Rz. Worked in double so that angles close to straight up
    // or down still read back as the rotation they came from.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    // m[col][row]; row 1 of Ry Rx Rz is (cos x sin z, cos x cos z, -sin x), column 2 is
    // (sin y cos x, -sin x, cos y cos x).
    const double cx = std::hypot(m[2][0], m[2][2]);
    const double x = std::atan2(-m[2][1], cx);
    double y = 0.0, z = 0.0;
    if (cx > 1e-7) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // straight up or down: y and z turn about the same axis, so y takes it all
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto wrap = [](double radians) {
        float d = static_cast<float>(glm::degrees(radians));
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
