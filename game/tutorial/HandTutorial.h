#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace Korvane {

// The animated hand of the first run: it shows picking a cube up and letting it go, over and
// over, until the player first touches the screen. It goes to its press only once the cube there
// can be picked up (its shot is over), and hides while a window or card pauses the board.
class HandTutorial : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> hand_root;
    engine::Ref<engine::Transform> circle;
    // Where the hand presses (0) and where it lets go (1).
    std::vector<engine::Ref<engine::Transform>> points;
    // A line of words that comes and goes with the hand, saying what it shows.
    engine::Ref<engine::GameObject> hint;
    bool active = false;
    int currentPoint = 0;
    float durationMove = 1.0f;
    bool isChangedDirection = false;
    engine::Sequence mySequence;

    void TurnOn();
    void TurnOff();
    void Move();
    void NextPoint();
    void EndNextPoint();

    void Update() override;
    void OnDestroy() override;

private:
    // No cube under the press point, or one that a press would catch.
    bool PressCubeReady() const;
    void Cover(bool covered);

    bool covered_ = false;
};

}  // namespace Korvane
