#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/RewardItem.h"
#include "game/economy/Statistics.h"
#include "game/economy/TypesCounters.h"
#include "game/shared/MaximumValues.h"

namespace Korvane {

// The player's wallet and tally: currencies, the fire count and the long-term statistics, kept in
// memory during play and in the preferences store between runs.
class Inventory {
public:
    static constexpr std::string_view kResourceType = "Inventory";

    // The asset's own name, which the item look-up compares with.
    std::string name = "Inventory";
    std::vector<RewardItem> items;
    int Energy = 5;
    int Crystals = 0;
    int Coins = 0;
    // Coins that came in while the box of surprises waited, towards its price: the box fills from
    // new coins, so what the player saved stays theirs and boxes come at the pace coins are earned.
    int BoxCoins = 0;
    Korvane::MaximumValues MaximumValues;
    Korvane::Statistics Statistics;

    // Cubes made at the spawn points so far; it steers the numbers of new cubes.
    int FireNumber() const { return fireNumber; }
    void SetFireNumber(int value) { fireNumber = value; }

    // Tells the listeners the amount added, not the new balance.
    void AddCoins(int value);
    // The same without telling anyone, for a display that shows the change itself.
    void AddCoinsSilently(std::int64_t value);
    // A payment, never past zero: the balance drops and the counter shows the new one at once.
    void SpendCoins(int amount);
    void ResetCounter(TypesCounters type);
    void IncreaseCounter(TypesCounters type);
    bool CheckItemByName(std::string_view itemName) const;
    int GetCountItemByName() const;

    // A reward offered but not yet taken, written to disk at once: a game that ends before the
    // player answers credits it at the next Load instead of losing it.
    void KeepPendingReward(int coins) const;
    // The offer is answered; the balance is stored with it, so no later write can lose either.
    void ClearPendingReward() const;

    void Save() const;
    // Credits a reward left pending by the last run.
    void Load();
    void ResetData();

private:
    friend void from_json(const nlohmann::json& json, Inventory& inventory);

    int fireNumber = 0;
};

void from_json(const nlohmann::json& json, Inventory& inventory);

}  // namespace Korvane
