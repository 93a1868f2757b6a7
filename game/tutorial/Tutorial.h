#pragma once
#include <deque>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/board/PulCubes.h"
#include "game/board/RefillScript.h"

namespace Korvane {

class HandTutorial;
class MessagesTutorial;

// The first run's guide: it scripts the numbers of the board's refills step by step, shows the
// hand pointer until the first touch and offers message panels to the scene.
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

    bool IsTutorial() const { return isTutorial; }
    bool IsScripting() const override { return isTutorial; }
    // Turning it on shows the hand pointer and marks the level as the tutorial's, which its
    // refills then follow.
    void SetIsTutorial(bool value);

    void Reset();
    // Starts the next step; beginning the last one finishes the tutorial.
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
};

}  // namespace Korvane
