#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace GameHelpers {

// The game's side of a currency display: where grants come from, the balance they go to and who
// hears the number the display shows. The game provides it; the display only knows this much.
class CurrencyWallet {
public:
    virtual ~CurrencyWallet() = default;
    // Amount and screen point of granted coins; none while the game has no events.
    virtual engine::Event<int, engine::Vector2>* CoinGrants() = 0;
    // Hears the coin number as the display shows it.
    virtual engine::Event<std::string>* ChangedCoins() = 0;
    virtual std::int64_t Balance() const = 0;
    // Adds to the balance, stopping at its limits; returns the new balance.
    virtual std::int64_t Add(std::int64_t amount) = 0;
};

}  // namespace GameHelpers
