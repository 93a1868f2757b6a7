/*
 * Holds peaks at the ceiling by turning the gain down at once and letting it recover gradually.
 * The gain carries over between Process calls, so a stream can arrive in blocks.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(float ceiling, float releaseSeconds, int frequency)
    // Most of the way back (99 %) within the release time.
    : ceiling_(ceiling), recovery_(1.0f - std::pow(0.01f, 1.0f / (releaseSeconds * static_cast<float>(frequency)))) {}

void Limiter::Process(std::span<float> samples, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + width <= samples.size(); frame += width) {
        const std::span<float> one = samples.subspan(frame, width);
        float peak = 0.0f;
        for (float s : one) peak = std::max(peak, std::abs(s));
        // One gain serves the whole frame, which keeps the stereo balance. With ceiling 0.8, a
        // peak of 1.6 allows 0.5.
        const float allowed = peak > ceiling_ ? ceiling_ / peak : 1.0f;
        gain_ = std::min(allowed, gain_ + (1.0f - gain_) * recovery_);
        for (float& s : one) s *= gain_;
    }
}

}  // namespace engine
