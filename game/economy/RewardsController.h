#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Korvane {

class Coin;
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
    // At most this many dropped coins tumble in the physics world at once; a merge that would
    // drop more drops fewer, each worth more, so the balance gets the same.
    int maxCoinsInPhysics = 48;

    // `cube` is the first of the merged pair, still carrying the number before the merge.
    void TryGetReward(Cube3D* cube);

    void Awake() override;

private:
    // How many of the coins dropped so far still tumble.
    int CoinsInPhysics();
    std::vector<engine::Ref<Coin>> tumbling_;
};

}  // namespace Korvane
