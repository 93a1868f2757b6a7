#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/LayerSettings.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;
struct Ray;
struct RaycastHit;

// What the world has done so far, for reports and benchmarks.
struct PhysicsStats {
    int bodies = 0;               // collision objects in Bullet now
    int bodiesPeak = 0;           // the most there were at the end of a step
    std::uint64_t steps = 0;
    std::uint64_t rebuilds = 0;   // objects whose Bullet side was made anew
    std::uint64_t rays = 0;
    double stepWallSeconds = 0.0;  // wall time spent in steps, contact calls included
};

// The scene's rigid-body world on Bullet: one step of exactly Time::kFixedDeltaTime per fixed
// step, then contact and trigger calls. Calls are collected after the step and delivered to the
// enabled behaviours of both objects, so a handler may change bodies, layers and objects freely;
// a receiver destroyed or deactivated by an earlier handler gets no more calls. Contacts are:
// enter once, stay every step while touching (sleeping bodies included), exit once. Two bodies
// collide when their layers do and at least one of them is dynamic; a trigger fires against any
// collider with a body (kinematic included). The same inputs give bit-identical results.
class PhysicsWorld : public Service {
public:
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Steps the world once; the scene calls it after FixedUpdate.
    void FixedStep() override;
    void OnLayerChanged(GameObject& object) override;

    const LayerSettings& layers() const;
    // Matrix changes apply to pairs already touching as well.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    void SetLayerName(int layer, std::string name);

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);

    // How far the frame's time is past the last step, in steps (0 to 1): the alpha for
    // Rigidbody::InterpolatedPose.
    float InterpolationAlpha() const;

    PhysicsStats stats() const;

private:
    friend class Rigidbody;
    friend class Collider;
    void Join(Rigidbody& body);
    void Leave(Rigidbody& body);
    void Join(Collider& collider);
    void Leave(Collider& collider);
    // Rebuilds the object's Bullet side from its components: after any change of which of them
    // are in the world, their shapes, trigger flags, kinematic flag or layer.
    void Rebuild(GameObject& object);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
