#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // out of the other collider, towards the receiver
    float separation = 0.0f;  // negative while the shapes overlap
};

// A contact as one of its two objects sees it: every pointer names the other object.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // none for a static collider
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3 relativeVelocity{0.0f};  // the other's velocity minus the receiver's, before the step
};

}  // namespace engine
