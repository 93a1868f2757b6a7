/*
 * Draws integers and floats from one shared generator, seeded with 0 until InitState is called, so
 * the same seed and calls repeat the same values.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937_64 generator{0};
}

void Random::InitState(std::uint64_t seed) { generator.seed(seed); }

std::mt19937_64& Random::Generator() { return generator; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints may not fit an int. Range(-2, 3) has span 5
    // and gives -2 to 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(generator() % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, as a closed range must be.
    const auto bits = static_cast<std::uint32_t>(generator() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
