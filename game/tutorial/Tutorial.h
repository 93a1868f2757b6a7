#pragma once
#include <deque>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/board/PulCubes.h"
#include "game/board/RefillScript.h"

namespace Korvane {

class Cube3D;
class HandTutorial;
class MessagesTutorial;

// The first run's guide: it scripts the numbers of the board's refills step by step, shows the
// hand pointer until the first touch and offers message panels to the scene. The board fires
// nothing until the player has made a merge of their own (the one the hand shows), and the
// tutorial ends once the player has merged away its last step.
class Tutorial : public RefillScript {
public:
    static inline engine::Ref<Tutorial> instance;

    engine::Ref<engine::Transform> parentMessagesTutorial;
    engine::Ref<HandTutorial> handTutorial;
    bool isTutorial = false;
    std::vector<PulCubes> listNumbersStep;
    std::vector<engine::Template<MessagesTutorial>> messages;
    int currentMessages = 0;
    int currentStep = -1;
    std::deque<int> currentListNumbers;
    bool playerHasMerged = false;

    bool IsTutorial() const { return isTutorial; }
    bool IsScripting() const override { return isTutorial; }
    bool MayRefill() const override { return playerHasMerged; }
    // Turning it on shows the hand pointer and marks the level as the tutorial's, which its
    // refills then follow.
    void SetIsTutorial(bool value);
    // Goes on with a tutorial closed midway, on its restored board: that step's cubes are on it
    // already and the player has long made a merge of their own. A step past the last is none.
    void Resume(int step, int messagesShown);

    void Reset();
    // Starts the next step; moving on from the last one finishes the tutorial.
    void NextStep() override;
    int GetCountNumbersStep() const override;
    int GetNextNumberCube() override;
    void Init(const std::vector<int>& list);
    void CreateMessagesTutorial();

    // Moments of the first run the scene may want to react to; nothing happens at them yet.
    void FirstMergerCubes() {}
    void FirstStagePassed() {}
    void CreateMessageDragAndDrop() {}

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void OnMergerCubes(Cube3D* first, Cube3D* second);
};

}  // namespace Korvane
