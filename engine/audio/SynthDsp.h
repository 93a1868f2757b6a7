#pragma once
#include <cstdint>
#include <vector>

// The building blocks clip synthesis is made of: oscillators, noise, a filter, envelopes, echo.
namespace engine::synth {

enum class Wave { Sine, Square, Triangle, Saw };
enum class NoiseColor { White, Pink };
enum class FilterType { LowPass, HighPass, BandPass };

// One sample of a waveform at `phase` in [0, 1). `step` is the phase advance per sample, used to
// round off the jumps of square and saw so high notes do not alias into harsh noise.
double WaveSample(Wave wave, double phase, double step, double duty);

// Deterministic noise: the same seed gives the same samples on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double Next(NoiseColor color);

private:
    double White();
    std::uint32_t state_;
    double pink_[3] = {0.0, 0.0, 0.0};
};

// A two-pole filter (the usual cookbook biquad) whose cutoff may change from sample to sample.
class Biquad {
public:
    void Set(FilterType type, double cutoff, double q);
    double Process(double x);

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// Attack rises linearly from silence; decay and release fall along a square curve, which sounds
// closer to a struck or plucked sound than a straight line.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double hold = 0.0;  // seconds at the sustain level (sounds; notes use their own length)
    double release = 0.05;

    // Level at `t` seconds for a voice whose release starts at `gate`.
    double Level(double t, double gate) const;

private:
    double Rising(double t) const;
};

struct Echo {
    double delay = 0.12;    // seconds between repeats
    double feedback = 0.35; // each repeat's level relative to the one before
    double mix = 0.4;       // level of the first repeat

    // Seconds the repeats ring on after the dry sound ends.
    double Tail() const;
    // Frames the echo adds after the end of what it repeats.
    std::size_t TailFrames() const;
};

// Adds the repeats to interleaved samples, growing the buffer by the tail.
void ApplyEcho(std::vector<float>& samples, int channels, const Echo& echo);

inline constexpr double kSampleRate = 44100.0;

}  // namespace engine::synth
