/*
 * Steps through listNumbersStep and hands out each step's numbers one at a time. NextStep advances
 * currentStep, which is -1 before the first step, and copies that step's numbers into
 * currentListNumbers, from which GetNextNumberCube takes them. A merge by the player, heard
 * through the merge event, sets playerHasMerged and so opens MayRefill; Reset closes it again.
 */
#include "game/tutorial/Tutorial.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/MessagesTutorial.h"

namespace Korvane {

void Tutorial::SetIsTutorial(bool value) {
    if (value) {
        handTutorial->TurnOn();
        Controllers::Level->SetTutorial(*this);
    }
    isTutorial = value;
}

void Tutorial::Resume(int step, int messagesShown) {
    if (step >= static_cast<int>(listNumbersStep.size())) return;
    // Any step below -1 is taken as -1, so the following NextStep begins at step 0.
    currentStep = std::max(step, -1);
    currentMessages = std::clamp(messagesShown, 0, static_cast<int>(messages.size()));
    currentListNumbers.clear();
    playerHasMerged = true;
    isTutorial = true;
    Controllers::Level->SetTutorial(*this);
}

void Tutorial::Start() { Controllers::Events->OnMergerCubes.Add(this, &Tutorial::OnMergerCubes); }

void Tutorial::OnDestroy() {
    if (Controllers::Events) Controllers::Events->OnMergerCubes.Remove(this, &Tutorial::OnMergerCubes);
}

void Tutorial::OnMergerCubes(Cube3D* first, Cube3D*) {
    if (first && first->mergeByPlayer) playerHasMerged = true;
}

void Tutorial::Reset() {
    currentMessages = 0;
    currentStep = -1;
    playerHasMerged = false;
}

void Tutorial::NextStep() {
    currentStep = currentStep < 0 ? 0 : currentStep + 1;
    // With three steps currentStep goes -1, 0, 1, 2, and the call that makes it 3 ends the
    // tutorial.
    if (currentStep >= static_cast<int>(listNumbersStep.size())) {
        isTutorial = false;
        AnalyticsController::Instance->ReportTutorialCompleted(true);
        currentListNumbers.clear();
        return;
    }
    Init(listNumbersStep[static_cast<std::size_t>(currentStep)].ListNumbers);
}

int Tutorial::GetCountNumbersStep() const {
    if (currentStep < 0 || currentStep >= static_cast<int>(listNumbersStep.size())) return 0;
    return static_cast<int>(listNumbersStep[static_cast<std::size_t>(currentStep)].ListNumbers.size());
}

// Needs a number left in the queue: front and pop_front on an empty deque are undefined.
// GetCountNumbersStep gives the step's full size, not how many are left.
int Tutorial::GetNextNumberCube() {
    const int number = currentListNumbers.front();
    currentListNumbers.pop_front();
    return number;
}

void Tutorial::Init(const std::vector<int>& list) { currentListNumbers.assign(list.begin(), list.end()); }

void Tutorial::CreateMessagesTutorial() {
    // Once every panel has been shown there is nothing left to open.
    if (currentMessages >= static_cast<int>(messages.size())) return;
    // currentMessages is the index of the panel to open and, once raised, the number shown so far,
    // which TutorialMessageCues compares with the panels it has called for.
    gameObject().scene().Instantiate(messages[static_cast<std::size_t>(currentMessages)], parentMessagesTutorial.get());
    currentMessages += 1;
}

}  // namespace Korvane
