#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Korvane {

// The broken-up cube a merge leaves behind: its pieces fly apart, shrink and vanish. The pieces
// touch nothing, so they move on their own: a kick, then drag, no gravity, no physics bodies.
class CollapsingCube : public engine::Behaviour {
public:
    float delayDestroy = 2.0f;  // seconds over which the pieces shrink
    // Each piece is kicked as a rigid body of this mass would be by one step of a force, and then
    // slowed each physics step by the factor 1 - drag * step.
    float pieceMass = 1.0f;
    float pieceDrag = 2.0f;
    float pieceAngularDrag = 1.0f;
    float pieceMaxSpin = 7.0f;  // radians per second
    // The kick's force: sideways up to kickSpread each way, kickLift up; torque up to kickTorque.
    float kickSpread = 150.0f;
    float kickLift = 200.0f;
    float kickTorque = 60.0f;
    float pieceEndScale = 0.03f;  // what the pieces shrink to before they vanish
    std::vector<engine::Ref<engine::MeshRenderer>> pieceCube;

    void SetMaterial(std::shared_ptr<engine::Material> mat);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Motion {
        engine::Vector3 velocity{0.0f};
        engine::Vector3 spin{0.0f};  // angular velocity, radians per second
    };
    engine::Routine Collapse();
    void Kick();

    std::vector<Motion> motions_;
};

}  // namespace Korvane
