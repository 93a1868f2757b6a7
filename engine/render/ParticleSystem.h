#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

enum class ParticleShape { Square, Circle, SoftCircle, Spark };
enum class ParticleBlend { Alpha, Additive };

// What one effect emits and how its particles move and fade.
struct ParticleSettings {
    int burstCount = 30;      // emitted at once by Play
    float rate = 0.0f;        // per second while playing, until Stop
    Vector2 lifetime{0.6f, 1.2f};
    Vector2 speed{2.0f, 5.0f};
    Vector3 direction{0.0f, 1.0f, 0.0f};  // in the emitter's space
    float spread = 180.0f;    // degrees away from `direction`; 180 sends them every way
    float emitRadius = 0.0f;  // start points in a ball of this radius
    float gravity = 1.0f;     // times the world's gravity
    float drag = 0.0f;        // share of the velocity lost per second
    Vector2 size{0.1f, 0.2f};
    float endSize = 1.0f;     // size at the end of life, times the start size
    Vector2 spin{-360.0f, 360.0f};  // degrees per second
    std::vector<Color> colors{Color{1.0f}};  // each particle picks one
    bool fadeOut = true;      // alpha falls to zero over the last part of life
    ParticleShape shape = ParticleShape::Circle;
    ParticleBlend blend = ParticleBlend::Alpha;

    // Looks used by the game's effects.
    static ParticleSettings Confetti();
    static ParticleSettings Sparks();
    static ParticleSettings Poof();
};

struct Particle {
    Vector3 position{0.0f};  // world space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.1f;
    float size = 0.1f;       // now
    float rotation = 0.0f;   // degrees, about the view axis
    float spin = 0.0f;
    float flip = 0.0f;       // radians; confetti turns over as it falls
    float flipSpeed = 0.0f;
    Color startColor{1.0f};
    Color color{1.0f};       // now
};

// Bursts of particles, simulated in the scene on game time; the renderer draws them as
// camera-facing quads. Plays once it is first updated when `playOnAwake` is set. Headless runs,
// where nothing draws them, simulate none: they touch nothing and draw only from the visual
// random stream.
class ParticleSystem : public Behaviour {
public:
    ParticleSettings settings;
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    // Emits the burst now and keeps emitting at `rate` until Stop.
    void Play();
    void Emit(int count);
    // No more emission; living particles run out their lives.
    void Stop();
    void Clear();
    bool isEmitting() const { return emitting_; }
    // About to play, emitting, or with particles alive.
    bool isPlaying() const { return playPending_ || emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update() override;

private:
    void Step(float dt);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool playPending_ = false;
    float rateDebt_ = 0.0f;
};

}  // namespace engine
