/*
 * Balances change in memory here and are written to the preferences store by Save. Coin gains and
 * payments both go through AddCoinsSilently, which holds the balance between zero and the largest
 * int; AddCoins and SpendCoins then raise ChangedCoins. An offered reward stays outside the
 * balance under its own key until ClearPendingReward removes it, and Load credits one that is
 * still there.
 */
#include "game/economy/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"

namespace Korvane {

void Inventory::AddCoins(int value) {
    AddCoinsSilently(value);
    Controllers::Events->ChangedCoins.Invoke(std::to_string(value));
}

void Inventory::AddCoinsSilently(std::int64_t value) {
    // The balance stops at the largest int instead of wrapping round, and never becomes a debt.
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    // Cutting the change first keeps the 64-bit sum below from overflowing. The bounds, plus and
    // minus 4294967295, still let a balance go from one end of int to the other.
    const std::int64_t added = std::clamp(value, kLowest - kHighest, kHighest - kLowest);
    // With 30 coins, a change of -50 gives -20, which is stored as 0.
    Coins = static_cast<int>(std::clamp(std::int64_t{Coins} + added, std::int64_t{0}, kHighest));
}

void Inventory::SpendCoins(int amount) {
    // Widened before the minus sign, because the lowest int has no positive counterpart in int.
    AddCoinsSilently(-std::int64_t{amount});
    Controllers::Events->ChangedCoins.Invoke("0");
}

void Inventory::ResetCounter(TypesCounters type) {
    switch (type) {
        case TypesCounters::FireNumber:
            fireNumber = 0;
            break;
        default:
            break;
    }
}

void Inventory::IncreaseCounter(TypesCounters type) {
    if (type == TypesCounters::FireNumber && fireNumber < std::numeric_limits<int>::max()) ++fireNumber;
}

bool Inventory::CheckItemByName(std::string_view itemName) const {
    return std::ranges::any_of(items, [itemName](const RewardItem& item) { return item.ItemName == itemName; });
}

int Inventory::GetCountItemByName() const {
    const auto found = std::ranges::find_if(items, [this](const RewardItem& item) { return item.ItemName == name; });
    return found == items.end() ? 0 : found->count;
}

void Inventory::KeepPendingReward(int coins) const {
    engine::Prefs::SetInt(Constants::KeyPendingReward, coins);
    if (!engine::Prefs::Save()) engine::Application::ReportSaveFailed();
}

void Inventory::ClearPendingReward() const {
    engine::Prefs::DeleteKey(Constants::KeyPendingReward);
    Save();
}

void Inventory::Save() const {
    engine::Prefs::SetInt(Constants::KeyEnergy, Energy);
    engine::Prefs::SetInt(Constants::KeyCrystals, Crystals);
    engine::Prefs::SetInt(Constants::KeyCoins, Coins);
    engine::Prefs::SetInt(Constants::KeyBoxCoins, BoxCoins);
    engine::Prefs::SetInt(Constants::KeyFireNumber, fireNumber);
    Statistics.Save();
}

// Stored amounts are never negative, whatever the file says.
void Inventory::Load() {
    // Without a stored value energy starts full, while the amounts below start at zero.
    Energy = std::max(engine::Prefs::GetInt(Constants::KeyEnergy, MaximumValues.MaxEnergy), 0);
    Crystals = std::max(engine::Prefs::GetInt(Constants::KeyCrystals, 0), 0);
    Coins = std::max(engine::Prefs::GetInt(Constants::KeyCoins, 0), 0);
    BoxCoins = std::max(engine::Prefs::GetInt(Constants::KeyBoxCoins, 0), 0);
    fireNumber = std::max(engine::Prefs::GetInt(Constants::KeyFireNumber, 0), 0);
    Statistics.Load();
    if (engine::Prefs::HasKey(Constants::KeyPendingReward)) {
        // Must follow the read of Coins, which would overwrite the credit. With 100 stored and 20
        // pending, the balance becomes 120; the clearing then drops the key and stores 120, so the
        // 20 is not credited twice. AddCoins raises an event, so Controllers::Events has to be set
        // by now.
        AddCoins(engine::Prefs::GetInt(Constants::KeyPendingReward, 0));
        ClearPendingReward();
    }
}

void Inventory::ResetData() {
    // The pending reward goes too, or the next Load would add an old offer to the emptied balance.
    for (const char* key : {Constants::KeyEnergy, Constants::KeyCrystals, Constants::KeyCoins, Constants::KeyBoxCoins,
                            Constants::KeyFireNumber, Constants::KeyPendingReward}) {
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
    engine::Log::Info("Inventory data reset complete");
    Energy = 5;
    Crystals = 0;
    Coins = 0;
    BoxCoins = 0;
    fireNumber = 0;
    Statistics.Reset();
}

void from_json(const nlohmann::json& json, Inventory& inventory) {
    // A field missing from the JSON keeps the value the inventory already has.
    inventory.name = json.value("name", inventory.name);
    inventory.items = json.value("items", inventory.items);
    inventory.Energy = json.value("Energy", inventory.Energy);
    inventory.Crystals = json.value("Crystals", inventory.Crystals);
    inventory.Coins = json.value("Coins", inventory.Coins);
    inventory.fireNumber = json.value("FireNumber", inventory.fireNumber);
    inventory.MaximumValues = json.value("MaximumValues", inventory.MaximumValues);
    inventory.Statistics = json.value("Statistics", inventory.Statistics);
}

}  // namespace Korvane
