/*
 * Generates and shapes sound one sample at a time, apart from the echo, which works on a whole
 * buffer. WaveSample and Envelope keep no state and depend on their arguments and settings alone,
 * while Noise and Biquad carry state from call to call, so each voice needs its own and must feed
 * it samples in order. Times are in seconds and become frames through kSampleRate.
 */
#include "engine/audio/SynthDsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Band-limited step correction (polyBLEP) around a jump at phase 0.
double PolyBlep(double phase, double step) {
    // The correction runs from -1 at the jump to 0 one step later, and from 0 to 1 over the step
    // before it. Subtracted from a saw leaping from 1 to -1, it makes both sides meet at 0.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double WaveSample(Wave wave, double phase, double step, double duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Wave::Square: {
            const double naive = phase < duty ? 1.0 : -1.0;
            // Shifts the phase so the falling edge lands on 0, where PolyBlep expects a jump: with
            // duty 0.25, phase 0.25 gives 0.
            const double fall = std::fmod(phase + 1.0 - duty, 1.0);
            return naive + PolyBlep(phase, step) - PolyBlep(fall, step);
        }
    }
    return 0.0;
}

// Xorshift maps a zero state to zero forever, so seed 0 is replaced.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

double Noise::White() {
    // xorshift32: tiny, and the same on every platform (unlike the standard distributions).
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(static_cast<std::int32_t>(state_)) / 2147483648.0;
}

double Noise::Next(NoiseColor color) {
    const double white = White();
    if (color == NoiseColor::White) return white;
    // Paul Kellet's economy pink filter, scaled back to about the white level.
    pink_[0] = 0.99765 * pink_[0] + white * 0.0990460;
    pink_[1] = 0.96300 * pink_[1] + white * 0.2965164;
    pink_[2] = 0.57000 * pink_[2] + white * 1.0526913;
    return (pink_[0] + pink_[1] + pink_[2] + white * 0.1848) * 0.3;
}

void Biquad::Set(FilterType type, double cutoff, double q) {
    // The upper limit, 19845 Hz, keeps the cutoff below half the sample rate. Only coefficients
    // change here; z1_ and z2_ live on, so a sweep does not restart the filter.
    const double w0 = kTwoPi * std::clamp(cutoff, 10.0, 0.45 * kSampleRate) / kSampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (type) {
        case FilterType::LowPass:
            b0 = b2 = (1.0 - cosW) / 2.0;
            b1 = 1.0 - cosW;
            break;
        case FilterType::HighPass:
            b0 = b2 = (1.0 + cosW) / 2.0;
            b1 = -(1.0 + cosW);
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
    const double y = b0_ * x + z1_;
    // Uses the old z2_, so it must run before the next line.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

double Envelope::Rising(double t) const {
    if (t < attack) return t / attack;
    t -= attack;
    if (t < decay) {
        const double left = 1.0 - t / decay;
        return sustain + (1.0 - sustain) * left * left;
    }
    return sustain;
}

double Envelope::Level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return Rising(t);
    const double done = release > 0.0 ? (t - gate) / release : 1.0;
    if (done >= 1.0) return 0.0;
    // Release starts from the level reached at the gate, even in mid-attack, so there is no jump.
    return Rising(gate) * (1.0 - done) * (1.0 - done);
}

double Echo::Tail() const {
    constexpr double kInaudible = 0.001;
    if (mix <= kInaudible || feedback <= 0.0) return delay;
    // Counts repeats until they fall to kInaudible. The defaults give 1 + ceil(5.71) = 7 repeats,
    // or 0.84 s; feedback must stay below 1.
    const double repeats = 1.0 + std::ceil(std::log(kInaudible / mix) / std::log(feedback));
    return delay * repeats;
}

std::size_t Echo::TailFrames() const {
    if (std::lround(delay * kSampleRate) == 0) return 0;
    return static_cast<std::size_t>(std::ceil(Tail() * kSampleRate));
}

void ApplyEcho(std::vector<float>& samples, int channels, const Echo& echo) {
    const auto width = static_cast<std::size_t>(channels);
    const auto lag = static_cast<std::size_t>(std::lround(echo.delay * kSampleRate)) * width;
    if (lag == 0) return;
    samples.resize(samples.size() + echo.TailFrames() * width, 0.0f);
    std::vector<float> wet(samples.size(), 0.0f);
    // Runs forward because each wet sample feeds on one a lag earlier. `samples` stays dry until
    // the loop below, so repeats are not fed in twice.
    for (std::size_t i = lag; i < samples.size(); ++i) {
        wet[i] = samples[i - lag] + static_cast<float>(echo.feedback) * wet[i - lag];
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(echo.mix) * wet[i];
}

}  // namespace engine::synth
