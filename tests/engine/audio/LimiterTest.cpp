/*
 * Sends stereo tones through the limiter and checks the peak that comes out and how its gain
 * recovers. The gain lives on between Process calls, so the second test feeds its buffers as one
 * continuous stream, while the first makes a new limiter for each level.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;

// Stereo: a 440 Hz tone of `amplitude` for `seconds`.
std::vector<float> Tone(float amplitude, float seconds) {
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const float s = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate));
        // Both channels get the same sample, interleaved, so the buffer holds two floats per
        // frame.
        samples.insert(samples.end(), {s, s});
    }
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(Limiter, ALoudMixStaysUnderTheCeilingAndAQuietOnePassesUntouched) {
    const struct {
        float amplitude;  // a dozen voices at once can sum to several times full scale
        float peak;
    } cases[] = {{0.3f, 0.3f}, {0.9f, 0.9f}, {1.5f, 0.9f}, {6.0f, 0.9f}};
    for (const auto& c : cases) {
        Limiter limiter(0.9f, 0.25f, kRate);
        std::vector<float> mix = Tone(c.amplitude, 0.5f);
        limiter.Process(mix, 2);
        // Nearness is checked in both directions: a loud mix must stay under 0.9 but also come
        // close to it.
        EXPECT_NEAR(Peak(mix), c.peak, 1e-3f) << c.amplitude;
    }
}

TEST(Limiter, AfterABurstTheLevelComesBackWithinTheRelease) {
    Limiter limiter(0.9f, 0.25f, kRate);
    std::vector<float> burst = Tone(4.0f, 0.1f);
    limiter.Process(burst, 2);
    // Holding a peak of 4.0 at 0.9 takes a gain of 0.9 / 4 = 0.225.
    EXPECT_LT(limiter.gain(), 0.25f);

    std::vector<float> quiet = Tone(0.3f, 0.1f);
    limiter.Process(quiet, 2);
    EXPECT_LT(limiter.gain(), 0.99f) << "no jump back to full level";
    std::vector<float> later = Tone(0.3f, 0.3f);
    limiter.Process(later, 2);
    // By now 0.4 s have passed since the burst, more than the release of 0.25 s; the check above
    // came after 0.1 s.
    EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
}  // namespace engine
