/*
 * Turns a merge into dropped objects: the table for the cube's number yields an item, the item
 * yields a count, and the scene creates that many objects at the cube's position.
 */
#include "game/economy/RewardsController.h"

#include "engine/core/Scene.h"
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
    // A drawn count of 2 at multiplier 3 makes 6 objects; a product of 0 makes none.
    const int count = item->GetRewardCount() * Controllers::Multiplier->Multiplier();
    engine::Scene& scene = gameObject().scene();
    for (int i = 0; i < count; ++i) {
        // The template is drawn anew for each object, so one drop can mix prefabs.
        engine::GameObject& created = scene.Instantiate(*item->GetTemplate().prefab, parentRuntime.get());
        created.transform().SetPosition(position);
    }
}

}  // namespace Korvane
