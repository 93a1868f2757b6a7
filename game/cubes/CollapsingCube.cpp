#include "game/cubes/CollapsingCube.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

namespace Korvane {
namespace {

constexpr float kDestroyMargin = 0.2f;  // the object outlives its shrinking pieces by this much

// What is left of a speed after `seconds` of drag applied step by step.
float Kept(float drag, float seconds) {
    const float perStep = std::max(0.0f, 1.0f - drag * engine::Time::kFixedDeltaTime);
    return std::pow(perStep, seconds / engine::Time::kFixedDeltaTime);
}

}  // namespace

void CollapsingCube::SetMaterial(std::shared_ptr<engine::Material> mat) {
    for (const auto& piece : pieceCube) {
        if (piece) piece->SetSharedMaterial(mat);
    }
}

void CollapsingCube::Start() { StartRoutine(Collapse()); }

// A force for one step, and a torque for one step on a solid cube of the piece's size.
void CollapsingCube::Kick() {
    const float step = engine::Time::kFixedDeltaTime;
    motions_.clear();
    for (const auto& piece : pieceCube) {
        // Drawn one by one from the visual stream: the pieces are looks only.
        const float fx = engine::VisualRandom::Range(-kickSpread, kickSpread);
        const float fz = engine::VisualRandom::Range(-kickSpread, kickSpread);
        const float tx = engine::VisualRandom::Range(-kickTorque, kickTorque);
        const float ty = engine::VisualRandom::Range(-kickTorque, kickTorque);
        const float tz = engine::VisualRandom::Range(-kickTorque, kickTorque);
        const float size = piece->transform().lossyScale().x;
        const float inertia = pieceMass * size * size / 6.0f;
        engine::Vector3 spin = engine::Vector3{tx, ty, tz} * (step / inertia);
        if (const float speed = glm::length(spin); speed > pieceMaxSpin) spin *= pieceMaxSpin / speed;
        motions_.push_back({engine::Vector3{fx, kickLift, fz} * (step / pieceMass), spin});
    }
}

void CollapsingCube::Update() {
    if (engine::Application::isHeadless()) return;  // the pieces are only ever seen
    const float dt = engine::Time::deltaTime();
    const float keptSpeed = Kept(pieceDrag, dt);
    const float keptSpin = Kept(pieceAngularDrag, dt);
    for (std::size_t i = 0; i < motions_.size() && i < pieceCube.size(); ++i) {
        if (!pieceCube[i]) continue;
        engine::Transform& piece = pieceCube[i]->transform();
        Motion& motion = motions_[i];
        piece.SetPosition(piece.position() + motion.velocity * dt);
        const float angle = glm::length(motion.spin) * dt;
        if (angle > 0.0f) {
            piece.SetRotation(glm::angleAxis(angle, glm::normalize(motion.spin)) * piece.rotation());
        }
        motion.velocity *= keptSpeed;
        motion.spin *= keptSpin;
    }
}

engine::Routine CollapsingCube::Collapse() {
    Kick();
    co_await engine::Wait{0.01f};
    for (const auto& piece : pieceCube) engine::Tweens::Scale(piece->transform(), pieceEndScale, delayDestroy);
    engine::Scene::Current().Destroy(gameObject(), delayDestroy + kDestroyMargin);
}

void CollapsingCube::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace Korvane
