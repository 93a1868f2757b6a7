/*
 * Connects the currency display to the inventory's coins and the event controller, both of which
 * may be absent: the events are then null and the balance reads zero.
 */
#include "game/economy/CoinWallet.h"

#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"

namespace Korvane {

engine::Event<int, engine::Vector2>* CoinWallet::CoinGrants() {
    return Controllers::Events ? &Controllers::Events->CreateUICoins : nullptr;
}

engine::Event<std::string>* CoinWallet::ChangedCoins() {
    return Controllers::Events ? &Controllers::Events->ChangedCoins : nullptr;
}

std::int64_t CoinWallet::Balance() const { return Data::Inventory ? Data::Inventory->Coins : 0; }

std::int64_t CoinWallet::Add(std::int64_t amount) {
    if (!Data::Inventory) return 0;
    // The difference is counted, not the request: with room for only 5 more coins, a grant of 10
    // raises coinsGranted_ by 5.
    const std::int64_t before = Data::Inventory->Coins;
    // Must precede ClearPendingReward, which also saves the balance.
    Data::Inventory->AddCoinsSilently(amount);
    coinsGranted_ += Data::Inventory->Coins - before;
    // Grants are the record window's rewards: one that has landed is pending no more.
    Data::Inventory->ClearPendingReward();
    return Data::Inventory->Coins;
}

}  // namespace Korvane
