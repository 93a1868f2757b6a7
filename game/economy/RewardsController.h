#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Korvane {

class Cube3D;
class RewardPresets;

// Drops the items a merge earns, by the reward table of the merged number times the coin
// multiplier.
class RewardsController : public engine::Behaviour {
public:
    // Set in the scene.
    std::shared_ptr<RewardPresets> rewardPresets;
    engine::Ref<engine::Transform> parentRuntime;  // where created items go
    bool isUseRewards = true;

    // `cube` is the first of the merged pair, still carrying the number before the merge.
    void TryGetReward(Cube3D* cube);

    void Awake() override;
};

}  // namespace Korvane
