#include "game/tutorial/TutorialMessageCues.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/board/Level.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameStateHolder.h"
#include "game/tutorial/MessagesTutorial.h"
#include "game/tutorial/Tutorial.h"

namespace Korvane {

void TutorialMessageCues::Start() { Controllers::Events->OnMergerCubes.Add(this, &TutorialMessageCues::OnMergerCubes); }

void TutorialMessageCues::OnDestroy() {
    if (Controllers::Events) Controllers::Events->OnMergerCubes.Remove(this, &TutorialMessageCues::OnMergerCubes);
}

void TutorialMessageCues::OnMergerCubes(Cube3D*, Cube3D*) {
    // The merge is counted after its event, so the very first one still finds the count at zero.
    if (Tutorial::instance && Data::Inventory->Statistics.MergesMade() == 0) Tutorial::instance->FirstMergerCubes();
    if (Tutorial::instance && Tutorial::instance->IsTutorial()) CallFor(1);
}

void TutorialMessageCues::Update() {
    Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial) return;
    FollowSteps(*tutorial);
    if (!MayShow(*tutorial)) return;
    GameStateHolder::Current().Pause(true);
    tutorial->CreateMessagesTutorial();
}

void TutorialMessageCues::FollowSteps(const Tutorial& tutorial) {
    const int step = tutorial.currentStep;
    if (step < seenStep_) {
        panelsCalledFor_ = 0;  // a reset: the tutorial starts over at its first panel
    } else if (step > seenStep_ && step > 0) {
        CallFor(step + 1);
    }
    seenStep_ = step;
}

void TutorialMessageCues::CallFor(int count) {
    if (count <= panelsCalledFor_) return;
    panelsCalledFor_ = count;
    showAt_ = engine::Time::time() + delayShow;
}

bool TutorialMessageCues::MayShow(const Tutorial& tutorial) const {
    const int next = tutorial.currentMessages;
    if (next >= panelsCalledFor_ || next >= static_cast<int>(tutorial.messages.size())) return false;
    if (engine::Time::time() < showAt_ || engine::Input::pointerHeld()) return false;
    if (GameStateHolder::GameState() != TypeGameState::Run) return false;
    // A pause while cubes are still being fired would freeze the ones in flight in mid-air.
    if (Controllers::Level && Controllers::Level->isAddingCubes()) return false;
    const auto& shown = tutorial.parentMessagesTutorial->children();
    return std::none_of(shown.begin(), shown.end(), [](const engine::Transform* child) {
        return child->gameObject().GetComponent<MessagesTutorial>() != nullptr;
    });
}

}  // namespace Korvane
