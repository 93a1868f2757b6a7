/*
 * Picks the first table listed for a cube number and returns its draw, even an empty one, so later
 * duplicates are never used.
 */
#include "game/economy/RewardPresets.h"

namespace Korvane {

const RewardItem* RewardPresets::GetRewardItemByNumber(int number) const {
    for (const Rewards& entry : list) {
        if (entry.numberCube == number) return entry.GetRewardItem();
    }
    return nullptr;
}

void from_json(const nlohmann::json& json, RewardPresets& presets) { presets.list = json.value("list", presets.list); }

}  // namespace Korvane
