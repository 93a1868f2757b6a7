#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/Rewards.h"

namespace Korvane {

// The reward tables of merges, one entry per cube number.
class RewardPresets {
public:
    static constexpr std::string_view kResourceType = "RewardPresets";

    std::vector<Rewards> list;

    // A drawn item of the first entry for `number`; none when there is no entry or nothing drops.
    const RewardItem* GetRewardItemByNumber(int number) const;
};

void from_json(const nlohmann::json& json, RewardPresets& presets);

}  // namespace Korvane
