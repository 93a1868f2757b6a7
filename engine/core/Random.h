#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seeded generator of the game. Integer ranges exclude the upper bound, float ranges
// include both ends, as game code expects.
class Random {
public:
    // Seeds the game's generator and, from the same seed, the visual one.
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);        // max <= min gives min
    static float Range(float minInclusive, float maxInclusive);  // both ends reachable
    static float value();                                        // in [0, 1]
    static std::mt19937_64& Generator();
};

// A stream of its own for what is only seen or heard (particles, shakes, debris, flyers, the
// pick among a sound's clips): no switch of looks can move the game's draws, so a seed plays the
// same game with every effect on or off. Same ranges as Random.
class VisualRandom {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace engine
