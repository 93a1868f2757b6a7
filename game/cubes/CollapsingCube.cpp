#include "game/cubes/CollapsingCube.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

namespace Korvane {
namespace {

constexpr float kSpread = 150.0f;
constexpr float kLift = 200.0f;
constexpr float kSpin = 60.0f;
constexpr float kPieceEndScale = 0.03f;
constexpr float kDestroyMargin = 0.2f;

}  // namespace

void CollapsingCube::SetMaterial(std::shared_ptr<engine::Material> mat) {
    for (const auto& piece : pieceCube) {
        if (piece) piece->SetSharedMaterial(mat);
    }
}

void CollapsingCube::Start() { StartRoutine(Collapse()); }

engine::Routine CollapsingCube::Collapse() {
    for (const auto& body : rb) {
        // Drawn one by one: the order of the draws is part of a seeded run.
        const float fx = engine::Random::Range(-kSpread, kSpread);
        const float fz = engine::Random::Range(-kSpread, kSpread);
        const float tx = engine::Random::Range(-kSpin, kSpin);
        const float ty = engine::Random::Range(-kSpin, kSpin);
        const float tz = engine::Random::Range(-kSpin, kSpin);
        body->AddForce({fx, kLift, fz}, engine::ForceMode::Force);
        body->AddTorque({tx, ty, tz}, engine::ForceMode::Force);
    }
    co_await engine::Wait{0.01f};
    for (const auto& piece : pieceCube) engine::Tweens::Scale(piece->transform(), kPieceEndScale, delayDestroy);
    engine::Scene::Current().Destroy(gameObject(), delayDestroy + kDestroyMargin);
}

void CollapsingCube::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace Korvane
