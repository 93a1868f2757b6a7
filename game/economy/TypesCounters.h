#pragma once
#include <cstdint>

namespace Korvane {

// The counters the inventory and the statistics can change.
enum class TypesCounters : std::int32_t {
    FireNumber = 0,
    MergesMade = 1,
    TimeSession = 2,
    CounterSessions = 3,
    Coins = 4,
    CounterPandorasBox = 5,
};

}  // namespace Korvane
