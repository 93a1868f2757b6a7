#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seeded generator of the game. Integer ranges exclude the upper bound, float ranges
// include both ends, as game code expects.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);        // max <= min gives min
    static float Range(float minInclusive, float maxInclusive);  // both ends reachable
    static float value();                                        // in [0, 1]
    static std::mt19937_64& Generator();
};

}  // namespace engine
