/*
 * Runs a pop-up number through its phases: it lives and drifts, flies if it has a target, then
 * fades out and destroys itself. Update advances one phase method per frame and turns the text to
 * the camera afterwards. Both ways into the fade-out pass through BeginFadeOut, which tells the
 * waiting callback.
 */
#include "game/board/FloatingNumber.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/shared/Data.h"

namespace Korvane {
namespace {

// Arrival distance at which the number starts to fade out.
constexpr float kArrivalDistance = 0.6f;
// Half-width of the band around x = 0 in which a flight takes its sideways offset.
constexpr float kOffsetBand = 0.09f;

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = glm::length(delta);
    // The zero check prevents a division by zero when the step is negative. With distance 3 and
    // step 1 the result lies a third of the way along.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

}  // namespace

void FloatingNumber::Awake() { text = GetComponent<engine::TextMesh>(); }

// The drift and the shrinking are measured from this position and scale, so the number must be
// placed before Start runs.
void FloatingNumber::Start() {
    startPosition = transform().position();
    startScale = transform().localScale();
    SetAlpha(0.0f);
    FaceCamera();
}

void FloatingNumber::SetNumber(int value) { text->text = std::to_string(value); }

void FloatingNumber::SetColor(engine::Color newColor) {
    color = newColor;
    text->color = newColor;
}

void FloatingNumber::Update() {
    const float dt = engine::Time::deltaTime();
    switch (phase) {
        case Phase::Living: Live(dt); break;
        case Phase::Flying: Fly(dt); break;
        case Phase::FadingOut: FadeOut(dt); break;
    }
    FaceCamera();
}

void FloatingNumber::Live(float dt) {
    age += dt;
    SetAlpha(fadeInTime > 0.0f ? std::min(age / fadeInTime, 1.0f) : 1.0f);
    engine::Transform& t = transform();
    // The goal stays fixed while the number closes a share of the remaining gap, so it slows down
    // as it nears: smoothing 10 and a frame of 0.02 s give a fifth.
    t.SetPosition(engine::Lerp(t.position(), startPosition + drift, smoothing * dt));
    if (age < lifeTime) return;
    if (HasTarget()) {
        // The drift stops here: from now on only the flight moves the number.
        phase = Phase::Flying;
        flightTime = 0.0f;
        flightDistance = glm::distance(t.position(), moveTarget->position());
    } else {
        BeginFadeOut();
    }
}

void FloatingNumber::Fly(float dt) {
    // A target can vanish in mid-flight; the number then fades where it is, and its callback still
    // runs.
    if (!HasTarget()) {
        BeginFadeOut();
        return;
    }
    flightTime += dt * speedMoveToTarget;
    engine::Transform& t = transform();
    const engine::Vector3 target = moveTarget->position();
    // The curve gives this frame's step; speedMoveToTarget only sets how fast the curve is read.
    engine::Vector3 position = MoveTowards(t.position(), target, curveAcceleration.Evaluate(flightTime));
    if (useOffsetX && position.x > -kOffsetBand && position.x < kOffsetBand) position.x += dt * offsetX;
    t.SetPosition(position);
    const float left = glm::distance(position, target);
    // It shrinks on the way, so numbers arriving together make a small knot, not a pile.
    const float along = flightDistance > 0.0f ? std::clamp(1.0f - left / flightDistance, 0.0f, 1.0f) : 1.0f;
    // With arrivalScale 0.5, halfway along gives 1 - 0.5 * 0.5 = 0.75 of the starting scale.
    t.SetLocalScale(startScale * (1.0f + (arrivalScale - 1.0f) * along));
    if (left <= kArrivalDistance) BeginFadeOut();
}

void FloatingNumber::BeginFadeOut() {
    phase = Phase::FadingOut;
    fadeOutAge = 0.0f;
    // The callback is taken out before it is called, so it cannot run twice.
    if (auto callback = std::exchange(fadeOutCallback, nullptr)) callback();
}

void FloatingNumber::FadeOut(float dt) {
    fadeOutAge += dt;
    const float left = fadeOutTime > 0.0f ? 1.0f - fadeOutAge / fadeOutTime : 0.0f;
    SetAlpha(std::max(left, 0.0f));
    if (left <= 0.0f) gameObject().scene().Destroy(gameObject());
}

void FloatingNumber::SetAlpha(float alpha) { text->color.a = color.a * alpha; }

void FloatingNumber::FaceCamera() {
    if (Data::Camera) transform().SetRotation(Data::Camera->transform().rotation());
}

}  // namespace Korvane
