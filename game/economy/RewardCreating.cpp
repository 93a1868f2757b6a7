/*
 * Switches the record cube and the three reward cubes on with a number, or off again, chosen by
 * cube type. Awake publishes the component through Controllers so that other code can reach it,
 * and Start hides all four cubes until a setter shows one.
 */
#include "game/economy/RewardCreating.h"

#include "engine/core/GameObject.h"
#include "game/economy/Cube3DReward.h"
#include "game/shared/Controllers.h"

namespace Korvane {

void RewardCreating::Awake() { Controllers::RewardCreating = this; }

void RewardCreating::Start() { HideCube(TypeCube::All); }

void RewardCreating::SetRecordCube(int value) { Show(recordCube, value); }

void RewardCreating::SetRewardCube(TypeCube typeCube, int value) { Show(RewardCubeOf(typeCube), value); }

void RewardCreating::HideCube(TypeCube typeCube) {
    switch (typeCube) {
        case TypeCube::All:
            Hide(recordCube);
            for (RewardCube& rewardCube : rewardCubes) Hide(rewardCube);
            break;
        case TypeCube::Record:
            Hide(recordCube);
            break;
        case TypeCube::Reward_1:
        case TypeCube::Reward_2:
        case TypeCube::Reward_3:
            Hide(RewardCubeOf(typeCube));
            break;
    }
}

// Reward_1 to Reward_3 are 0 to 2 and serve directly as indexes. All (-2) and Record (-1) become
// huge unsigned values in the cast, so at() throws std::out_of_range for them.
RewardCreating::RewardCube& RewardCreating::RewardCubeOf(TypeCube typeCube) {
    return rewardCubes.at(static_cast<std::size_t>(typeCube));
}

// A scene may leave out the cubes of a window it does not have.
void RewardCreating::Hide(RewardCube& displayCube) {
    if (displayCube.root) displayCube.root->SetActive(false);
}

void RewardCreating::Show(RewardCube& displayCube, int value) {
    displayCube.root->SetActive(true);
    displayCube.cube->SetNumber(value);
}

}  // namespace Korvane
