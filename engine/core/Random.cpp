/*
 * Two separate 64-bit Mersenne Twister streams feed one set of range and unit-value helpers: the
 * Random methods hand them the game stream, the VisualRandom methods the visual one. Both streams
 * last for the whole program, so a draw shifts the later draws of its own stream and leaves the
 * other alone. InitState restarts both, so a repeatable run must call it before the first draw.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::mt19937_64 generator{0};
std::mt19937_64 visualGenerator{0};

// Any fixed change of the seed gives the visual stream draws unrelated to the game's.
constexpr std::uint64_t kVisualSeedMix = 0x9E3779B97F4A7C15ull;

int RangeOf(std::mt19937_64& g, int minInclusive, int maxExclusive) {
    // An empty or reversed range returns before g() is called, so it uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, as the difference of two ints can overflow an int: from
    // -2000000000 to 2000000000 the span is 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(g() % span));
}

// 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, as a closed range must be.
float ValueOf(std::mt19937_64& g) {
    const auto bits = static_cast<std::uint32_t>(g() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float RangeOf(std::mt19937_64& g, float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * ValueOf(g);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    generator.seed(seed);
    visualGenerator.seed(seed ^ kVisualSeedMix);
}

std::mt19937_64& Random::Generator() { return generator; }
int Random::Range(int minInclusive, int maxExclusive) { return RangeOf(generator, minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return RangeOf(generator, minInclusive, maxInclusive); }
float Random::value() { return ValueOf(generator); }

int VisualRandom::Range(int minInclusive, int maxExclusive) { return RangeOf(visualGenerator, minInclusive, maxExclusive); }
float VisualRandom::Range(float minInclusive, float maxInclusive) {
    return RangeOf(visualGenerator, minInclusive, maxInclusive);
}
float VisualRandom::value() { return ValueOf(visualGenerator); }

}  // namespace engine
