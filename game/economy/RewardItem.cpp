/*
 * Draws how many copies and which template a reward item drops, and reads such items from JSON.
 */
#include "game/economy/RewardItem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Korvane {

int RewardItem::GetRewardCount() const {
    // An empty or reversed range gives minDrop without a draw. With minDrop 1 and maxDrop 4 the
    // draw below gives 1, 2 or 3.
    if (minDrop >= maxDrop) return minDrop;
    return engine::Random::Range(minDrop, maxDrop);
}

engine::Template<ItemBase> RewardItem::GetTemplate() const {
    return templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
}

void from_json(const nlohmann::json& json, RewardItem& item) {
    item.ItemName = json.value("ItemName", item.ItemName);
    item.rarity = static_cast<RarityType>(json.value("rarity", static_cast<int>(item.rarity)));
    item.count = json.value("count", item.count);
    item.dropPercent = json.value("dropPercent", item.dropPercent);
    item.isSingle = json.value("isSingle", item.isSingle);
    item.minDrop = json.value("minDrop", item.minDrop);
    item.maxDrop = json.value("maxDrop", item.maxDrop);
    // The fields above keep their old value when their key is missing, but the templates do not:
    // without the key the list ends up empty. An unknown name is logged and skipped, so the list
    // can be shorter than in the asset.
    item.templates.clear();
    for (const auto& name : json.value("templates", nlohmann::json::array())) {
        if (const engine::Prefab* prefab = engine::Prefab::Find(name.get<std::string>())) {
            item.templates.push_back({prefab});
        } else {
            engine::Log::Warning("reward item: no template named \"" + name.get<std::string>() + "\"");
        }
    }
}

}  // namespace Korvane
