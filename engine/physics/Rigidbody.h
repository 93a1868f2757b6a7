#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
    Force,           // velocity changes by F / mass * step
    Acceleration,    // by F * step
    Impulse,         // by F / mass, at once
    VelocityChange,  // by F, at once
};

// Axes (world axes) along or about which the body does not move.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) == static_cast<std::uint8_t>(flag);
}

struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
};

// Puts its object under the physics simulation, with the colliders on the same object as its
// shape. The body's pose is written to the transform after every step; a transform set from code
// teleports the body at the next step (velocities kept). While kinematic the body moves only by
// MovePosition/MoveRotation or its transform, and keeps reporting the velocities it had when it
// was made kinematic (or that were written since); it resumes with them when made dynamic again.
// A body may sit under a parent; moving the parent teleports the body with it.
class Rigidbody final : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: each step the velocity shrinks by the factor 1 - drag * step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Angular speed (radians per second) is capped at this after every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float speed);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 velocity);

    // Forces on a kinematic body, or one outside the world, are ignored.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose over the next step: a kinematic body sweeps there and pushes
    // the dynamic bodies in its way; a dynamic one is put there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // The simulated pose, the transform's while the body is outside the world.
    Vector3 position() const;
    Quaternion rotation() const;
    // Between the poses of the last two steps: what rendering shows at `alpha` of a step later.
    Pose InterpolatedPose(float alpha) const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The Bullet side while the body is in the world; defined by the physics world.
    struct Body;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    bool Simulated() const { return body_ && !isKinematic_; }
    // Rebuilds the Bullet body after a change of its settings (which wakes it).
    void Refresh();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // The velocities while Bullet does not hold them (kinematic or outside the world).
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    std::unique_ptr<Body> body_;
};

}  // namespace engine
