#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "game/economy/RarityType.h"

namespace Korvane {

class ItemBase;

// One kind of item a reward table can drop, or an item record of the inventory.
struct RewardItem {
    std::string ItemName;
    RarityType rarity = RarityType::Regular;
    int count = 0;
    // The item is a candidate when a roll from 1 to 100 is at most this.
    int dropPercent = 0;
    bool isSingle = true;
    int minDrop = 0;
    // Exclusive.
    int maxDrop = 0;
    std::vector<engine::Template<ItemBase>> templates;

    int GetRewardCount() const;
    // One of the templates, drawn at random; there must be at least one.
    engine::Template<ItemBase> GetTemplate() const;
};

// Templates are named in the asset and looked up in the template registry.
void from_json(const nlohmann::json& json, RewardItem& item);

}  // namespace Korvane
