#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/RewardItem.h"

namespace Korvane {

// What a merge of cubes of one number may drop.
class Rewards {
public:
    static constexpr std::string_view kResourceType = "Rewards";

    int numberCube = 0;
    std::vector<RewardItem> rewards;

    // One roll from 1 to 100 makes every item whose dropPercent reaches it a candidate; one
    // candidate is drawn, whatever their percentages. None when no item reaches the roll.
    const RewardItem* GetRewardItem() const;
};

void from_json(const nlohmann::json& json, Rewards& entry);

}  // namespace Korvane
