#include "game/economy/RewardCreating.h"

#include "engine/core/GameObject.h"
#include "game/economy/Cube3DReward.h"
#include "game/frame/Controllers.h"

namespace Korvane {

void RewardCreating::Awake() { Controllers::RewardCreating = this; }

void RewardCreating::Start() { HideCube(TypeCube::All); }

void RewardCreating::SetRecordCube(int value) { Show(recordCube, value); }

void RewardCreating::SetRewardCube(TypeCube typeCube, int value) { Show(RewardCubeOf(typeCube), value); }

void RewardCreating::HideCube(TypeCube typeCube) {
    switch (typeCube) {
        case TypeCube::All:
            recordCube.root->SetActive(false);
            for (RewardCube& rewardCube : rewardCubes) rewardCube.root->SetActive(false);
            break;
        case TypeCube::Record:
            recordCube.root->SetActive(false);
            break;
        case TypeCube::Reward_1:
        case TypeCube::Reward_2:
        case TypeCube::Reward_3:
            RewardCubeOf(typeCube).root->SetActive(false);
            break;
    }
}

RewardCreating::RewardCube& RewardCreating::RewardCubeOf(TypeCube typeCube) {
    return rewardCubes.at(static_cast<std::size_t>(typeCube));
}

void RewardCreating::Show(RewardCube& displayCube, int value) {
    displayCube.root->SetActive(true);
    displayCube.cube->SetNumber(value);
}

}  // namespace Korvane
