/*
 * Turns a merged cube into items dropped at its position: the presets draw an item for its number
 * and the coin multiplier scales the count. Coins still in physics are tracked to limit their
 * number, so when room is short the same value goes into fewer coins.
 */
#include "game/economy/RewardsController.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/economy/Coin.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/MultiplierController.h"
#include "game/economy/RewardPresets.h"
#include "game/shared/Controllers.h"

namespace Korvane {

void RewardsController::Awake() { Controllers::Rewards = this; }

void RewardsController::TryGetReward(Cube3D* cube) {
    if (!isUseRewards) return;
    const engine::Vector3 position = cube->transform().position();
    const RewardItem* item = rewardPresets->GetRewardItemByNumber(cube->number);
    if (item == nullptr) return;
    // An idle multiplier counts as 0 here, not 1, so the merge has to boost it first or nothing
    // drops.
    const int count = item->GetRewardCount() * Controllers::Multiplier->Multiplier();
    if (count <= 0) return;
    // At least one drops even at the limit. With a count of 10 and room for 4, the coin values are
    // 3, 3, 2 and 2.
    const int room = std::max(1, maxCoinsInPhysics - CoinsInPhysics());
    const int dropped = std::min(count, room);
    engine::Scene& scene = gameObject().scene();
    for (int i = 0; i < dropped; ++i) {
        engine::GameObject& created = scene.Instantiate(*item->GetTemplate().prefab, parentRuntime.get());
        created.transform().SetPosition(position);
        if (Coin* coin = created.GetComponent<Coin>()) {
            // The value spread over the coins that fit, the first ones taking what is left over.
            coin->value = count / dropped + (i < count % dropped ? 1 : 0);
            tumbling_.emplace_back(coin);
        }
    }
}

int RewardsController::CoinsInPhysics() {
    std::erase_if(tumbling_, [](const engine::Ref<Coin>& coin) { return !coin || !coin->InPhysics(); });
    return static_cast<int>(tumbling_.size());
}

}  // namespace Korvane
