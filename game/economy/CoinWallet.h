#pragma once
#include <cstdint>

#include "game/helpers/CurrencyWallet.h"

namespace Korvane {

// The coin balance of the inventory as the currency display sees it: grants come with
// CreateUICoins, the shown number goes out with ChangedCoins.
class CoinWallet final : public GameHelpers::CurrencyWallet {
public:
    engine::Event<int, engine::Vector2>* CoinGrants() override;
    engine::Event<std::string>* ChangedCoins() override;
    std::int64_t Balance() const override;
    std::int64_t Add(std::int64_t amount) override;

    // What grants have added to the balance so far, after the balance's limits.
    std::int64_t coinsGranted() const { return coinsGranted_; }

private:
    std::int64_t coinsGranted_ = 0;
};

}  // namespace Korvane
