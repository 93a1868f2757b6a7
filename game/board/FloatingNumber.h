#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace Korvane {

// A number that pops up in the world, fades in and drifts for its life time, then either fades
// out or, when it has a target, flies there first and fades out on arrival. Whoever waits for
// the number (the score) is told at the first frame of its fade-out. Drawn by a TextMesh on the
// same object, turned to face the main camera.
class FloatingNumber : public engine::Behaviour {
public:
    // Look, set in the template.
    float lifeTime = 0.6f;
    float fadeInTime = 0.15f;
    float fadeOutTime = 0.25f;
    engine::Vector3 drift{0.0f, 1.0f, 0.0f};  // where the number heads during its life, from its start
    float smoothing = 10.0f;                  // how quickly it follows that drift
    float arrivalScale = 1.0f;                // its size at the target, as a share of its size when the flight began

    // The flight, given by the spawner.
    bool isMoveTarget = false;
    engine::Ref<engine::Transform> moveTarget;
    float speedMoveToTarget = 1.0f;
    engine::AnimationCurve curveAcceleration;  // distance per frame by flight time
    bool useOffsetX = false;
    float offsetX = 5.0f;

    void SetNumber(int value);
    void SetColor(engine::Color color);
    // Called once, at the first frame of the fade-out.
    void SetFadeOutCallback(std::function<void()> callback) { fadeOutCallback = std::move(callback); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class Phase { Living, Flying, FadingOut };

    void Live(float dt);
    void Fly(float dt);
    void FadeOut(float dt);
    void BeginFadeOut();
    bool HasTarget() const { return isMoveTarget && moveTarget; }
    void SetAlpha(float alpha);
    void FaceCamera();

    engine::TextMesh* text = nullptr;
    engine::Color color{1.0f};
    std::function<void()> fadeOutCallback;
    Phase phase = Phase::Living;
    float age = 0.0f;
    float flightTime = 0.0f;
    float fadeOutAge = 0.0f;
    float flightDistance = 0.0f;  // to the target when the flight began
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startScale{1.0f};
};

}  // namespace Korvane
