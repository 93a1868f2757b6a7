/*
 * Draws at most one item from a reward table, and reads the table from JSON.
 */
#include "game/economy/Rewards.h"

#include "engine/core/Random.h"

namespace Korvane {

const RewardItem* Rewards::GetRewardItem() const {
    const int roll = engine::Random::Range(1, 101);
    // These point into rewards, so a result is valid only until that vector changes. With
    // dropPercent 100, 50 and 10, a roll of 30 leaves the first two as candidates.
    std::vector<const RewardItem*> candidates;
    for (const RewardItem& item : rewards) {
        if (item.dropPercent >= roll) candidates.push_back(&item);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void from_json(const nlohmann::json& json, Rewards& entry) {
    entry.numberCube = json.value("numberCube", entry.numberCube);
    entry.rewards = json.value("rewards", entry.rewards);
}

}  // namespace Korvane
