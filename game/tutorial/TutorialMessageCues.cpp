/*
 * Turns the player's merges into message panels in two stages. OnMergerCubes records through
 * CallFor how many panels are due in all and the earliest time for the next; Update compares that
 * with the tutorial's currentMessages and, once MayShow agrees, pauses the game and opens one
 * panel. The second stage does not look at isTutorial, so a panel called for in the last step can
 * still appear after the tutorial has ended.
 */
#include "game/tutorial/TutorialMessageCues.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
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

void TutorialMessageCues::OnMergerCubes(Cube3D* first, Cube3D*) {
    Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial) return;
    // The merge is counted after its event, so the very first one still finds the count at zero.
    if (Data::Inventory->Statistics.MergesMade() == 0) tutorial->FirstMergerCubes();
    // Before the first step (-1) the first panel, in step 0 the second, and so on.
    if (tutorial->IsTutorial() && first && first->mergeByPlayer) CallFor(tutorial->currentStep + 2);
}

void TutorialMessageCues::Update() {
    Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial) return;
    FollowReset(*tutorial);
    if (!MayShow(*tutorial)) return;
    GameStateHolder::Current().Pause(true);
    tutorial->CreateMessagesTutorial();
}

void TutorialMessageCues::FollowReset(const Tutorial& tutorial) {
    // After a restart CallFor(1) would be refused if panelsCalledFor_ still held an old count,
    // such as 3.
    if (tutorial.currentStep < seenStep_ || tutorial.currentMessages < seenMessages_) panelsCalledFor_ = 0;
    seenStep_ = tutorial.currentStep;
    seenMessages_ = tutorial.currentMessages;
}

void TutorialMessageCues::CallFor(int count) {
    // The count is a total, so a repeat changes nothing: with the default delay, a merge in step 0
    // at 10 s calls for two panels and sets showAt_ to 11, and another at 10.5 s does not push it
    // back.
    if (count <= panelsCalledFor_) return;
    panelsCalledFor_ = count;
    showAt_ = engine::Time::time() + delayShow;
}

bool TutorialMessageCues::MayShow(const Tutorial& tutorial) const {
    const int next = tutorial.currentMessages;
    // With two called for and one shown, next is 1 and the second panel is due; with both shown,
    // next is 2 and none is.
    if (next >= panelsCalledFor_ || next >= static_cast<int>(tutorial.messages.size())) return false;
    if (engine::Time::time() < showAt_ || engine::Input::pointerHeld()) return false;
    if (GameStateHolder::GameState() != TypeGameState::Run || !Data::Session.boardInView) return false;
    // A pause while cubes are still being fired would freeze the ones in flight in mid-air.
    if (Controllers::Level && Controllers::Level->isAddingCubes()) return false;
    const auto& shown = tutorial.parentMessagesTutorial->children();
    return std::none_of(shown.begin(), shown.end(), [](const engine::Transform* child) {
        return child->gameObject().GetComponent<MessagesTutorial>() != nullptr;
    });
}

}  // namespace Korvane
