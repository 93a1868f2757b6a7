#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Korvane {

class Cube3DReward;

// Shows and hides the display cubes of the reward windows: the record cube and three reward cubes.
class RewardCreating : public engine::Behaviour {
public:
    // Reward_1 to Reward_3 index rewardCubes.
    enum class TypeCube : std::int32_t { All = -2, Record = -1, Reward_1 = 0, Reward_2 = 1, Reward_3 = 2 };

    struct RewardCube {
        engine::Ref<engine::GameObject> root;  // switched on and off
        engine::Ref<Cube3DReward> cube;        // under the root
    };

    // Set in the scene.
    RewardCube recordCube;
    std::array<RewardCube, 3> rewardCubes;

    void SetRecordCube(int value);
    void SetRewardCube(TypeCube typeCube, int value);
    void HideCube(TypeCube typeCube);

    void Awake() override;
    void Start() override;

private:
    RewardCube& RewardCubeOf(TypeCube typeCube);
    static void Hide(RewardCube& displayCube);
    static void Show(RewardCube& displayCube, int value);
};

}  // namespace Korvane
