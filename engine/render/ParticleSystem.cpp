/*
 * Simulates short-lived particles in world space. Emit appends them with values drawn from
 * VisualRandom, and Step ages, moves, shades and drops them. Update drives both each frame: it
 * steps the living particles first and emits afterwards, so a new particle is first seen at age
 * zero. OnEnable only raises a flag, which the next Update turns into Play.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

float Between(Vector2 range) { return VisualRandom::Range(range.x, range.y); }

// A direction within `spread` degrees of `axis`, spread evenly over that cap of the sphere.
Vector3 DirectionInCone(Vector3 axis, float spread) {
    axis = Normalized(axis);
    // A zero axis gives no direction to build a cone about, so up stands in.
    if (axis == Vector3{0.0f}) axis = kUp;
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    // Equal steps of the cosine cut bands of equal area from a sphere, so drawing the cosine
    // rather than the angle keeps directions from crowding at the axis. A spread of 180 gives the
    // range -1 to 1, the whole sphere; 0 gives the axis itself.
    const float cosTheta = VisualRandom::Range(cosSpread, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = VisualRandom::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Crossing the axis with a nearly parallel vector gives a length close to zero, which cannot
    // be normalised, so steep axes use kRight.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? kUp : kRight;
    const Vector3 side = glm::normalize(glm::cross(axis, helper));
    const Vector3 other = glm::cross(axis, side);
    return axis * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
}
}  // namespace

ParticleSettings ParticleSettings::Confetti() {
    ParticleSettings s;
    s.burstCount = 60;
    s.lifetime = {1.6f, 2.6f};
    s.speed = {4.0f, 8.0f};
    s.spread = 35.0f;
    s.gravity = 0.35f;
    s.drag = 1.6f;
    s.size = {0.10f, 0.18f};
    s.spin = {-540.0f, 540.0f};
    s.colors = {Color{1.0f, 0.30f, 0.35f, 1.0f}, Color{1.0f, 0.80f, 0.15f, 1.0f}, Color{0.25f, 0.80f, 0.40f, 1.0f},
                Color{0.25f, 0.60f, 1.0f, 1.0f}, Color{0.75f, 0.40f, 1.0f, 1.0f}};
    s.shape = ParticleShape::Square;
    return s;
}

ParticleSettings ParticleSettings::Sparks() {
    ParticleSettings s;
    s.burstCount = 24;
    s.lifetime = {0.3f, 0.6f};
    s.speed = {3.0f, 7.0f};
    s.spread = 180.0f;
    s.gravity = 0.8f;
    s.drag = 2.0f;
    s.size = {0.06f, 0.12f};
    s.endSize = 0.2f;
    s.colors = {Color{1.0f, 0.92f, 0.55f, 1.0f}, Color{1.0f, 0.70f, 0.30f, 1.0f}};
    s.shape = ParticleShape::Spark;
    s.blend = ParticleBlend::Additive;
    return s;
}

ParticleSettings ParticleSettings::Poof() {
    ParticleSettings s;
    s.burstCount = 12;
    s.lifetime = {0.4f, 0.7f};
    s.speed = {0.8f, 2.0f};
    s.spread = 180.0f;
    s.emitRadius = 0.2f;
    // Negative gravity makes the particles rise, here at about 0.98 units per second squared
    // before drag.
    s.gravity = -0.1f;
    s.drag = 3.0f;
    s.size = {0.35f, 0.6f};
    s.endSize = 2.0f;
    s.spin = {-90.0f, 90.0f};
    s.colors = {Color{1.0f, 1.0f, 1.0f, 0.8f}};
    s.shape = ParticleShape::SoftCircle;
    return s;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) playPending_ = true;
}

void ParticleSystem::Play() {
    playPending_ = false;
    // With a rate of zero this is a single burst, and isEmitting stays false.
    emitting_ = settings.rate > 0.0f;
    rateDebt_ = 0.0f;
    Emit(settings.burstCount);
}

void ParticleSystem::Stop() {
    playPending_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vector3 origin = t.position();
    const Vector3 axis = t.rotation() * settings.direction;
    // Only the x scale is read, so the emitter is taken as evenly scaled. It affects sizes and
    // start offsets, not speeds.
    const float scale = t.lossyScale().x;
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin + DirectionInCone(kUp, 180.0f) * VisualRandom::Range(0.0f, settings.emitRadius) * scale;
        p.velocity = DirectionInCone(axis, settings.spread) * Between(settings.speed);
        // The floor keeps Step's division by lifetime finite.
        p.lifetime = std::max(Between(settings.lifetime), 1e-3f);
        p.startSize = p.size = Between(settings.size) * scale;
        p.rotation = VisualRandom::Range(0.0f, 360.0f);
        p.spin = Between(settings.spin);
        p.flip = VisualRandom::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        p.flipSpeed = VisualRandom::Range(4.0f, 10.0f);
        if (!settings.colors.empty()) {
            p.startColor = settings.colors[static_cast<std::size_t>(VisualRandom::Range(0, static_cast<int>(settings.colors.size())))];
        }
        p.color = p.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (Application::isHeadless()) return;  // particles are only ever seen
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(dt);
    if (playPending_) Play();
    if (emitting_) {
        rateDebt_ += settings.rate * dt;
        // Whole particles are emitted and the fraction is carried over. At rate 30 and 60 frames
        // per second the debt grows by 0.5 a frame, so one particle appears every second frame.
        const int due = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleSystem::Step(float dt) {
    const Vector3 gravity{0.0f, -kGravity * settings.gravity, 0.0f};
    // Clamped so that a long frame stops a particle instead of reversing it: drag 3 with dt 0.5
    // would give -0.5.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.flip += p.flipSpeed * dt;
        // Age may pass the lifetime within this step, before the particle is erased below.
        const float t = std::min(p.age / p.lifetime, 1.0f);
        p.size = p.startSize * LerpUnclamped(1.0f, settings.endSize, t);
        // Fades over the last 40% of life.
        const float fade = settings.fadeOut ? std::clamp((1.0f - t) / 0.4f, 0.0f, 1.0f) : 1.0f;
        // Worked out from the start colour each time, so the fade doesn't compound. At t = 0.8 the
        // alpha is halved.
        p.color = Color{Vector3(p.startColor), p.startColor.a * fade};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
