/*
 * Runs the mosaic screen as a carousel of three slots, previous, current and next, over a list of
 * pictures that grows by a round once all are complete. A scroll creates the incoming picture in a
 * side slot, slides it to the centre and then rotates the roles of slots and pictures. Arriving at
 * the mosaic places the earned pieces and blocks scrolling meanwhile; completing a picture stages
 * reward cubes, which fall once the player is back at the board. isMovingLocation and isInstalling
 * decide whether a scroll starts, waits in the queue or is ignored.
 */
#include "game/mosaic/MosaicController.h"

#include <algorithm>
#include <bit>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/Level.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameStateHolder.h"
#include "game/shared/EventController.h"
#include "game/mosaic/CameraMosaic.h"
#include "game/mosaic/Mosaic.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicInfoCard.h"
#include "game/mosaic/MosaicLocation.h"
#include "game/mosaic/MosaicProgress.h"
#include "game/mosaic/NextTileForUI.h"
#include "game/mosaic/ScenarioMosaicIsCollected.h"
#include "game/mosaic/SliceCounter.h"
#include "game/ui/ButtonBase.h"

namespace Korvane {

void MosaicController::Awake() { Controllers::MosaicController = this; }

void MosaicController::Start() {
    Controllers::Events->OnSwitchLocation.Add(this, &MosaicController::SwitchLocationHandler);
    // Taken before ExtendSeries appends anything; rounds and ResetProgress count from this number.
    authoredPictures = mosaics.size();
    ExtendSeries();
    ResetMosaicLocations();
    SetInitialState();
    // The stored counts come after SetInitialState, since creating an unfinished picture there
    // initializes the same two counters.
    if (Controllers::MosaicCounter) Controllers::MosaicCounter->RestoreCounter(MosaicProgress::StoredMosaicCounter());
    if (Controllers::SliceCounter) Controllers::SliceCounter->RestoreCounter(MosaicProgress::StoredSliceCounter());
    StartRoutine(DropRewardCubesOnceTheBoardPlays());
}

void MosaicController::OnDestroy() {
    if (Controllers::Events) Controllers::Events->OnSwitchLocation.Remove(this, &MosaicController::SwitchLocationHandler);
}

engine::Vector3 MosaicController::InventoryPosition() const { return inventoryRoot->position(); }

void MosaicController::ReduceCounter() {
    --counter;
    ShowCounter();
}

void MosaicController::ShowCounter() {
    if (uiTextIndicator) uiTextIndicator->SetText(std::to_string(counter));
}

// The enum value is the index, so locationRoots must stay in the order of TypeRoot.
engine::Vector3 MosaicController::RootPosition(TypeRoot root) const {
    return locationRoots[static_cast<std::size_t>(root)]->position();
}

void MosaicController::ResetMosaicLocations() {
    prevLocation = mosaicLocations[0];
    currentLocation = mosaicLocations[1];
    nextLocation = mosaicLocations[2];
    for (std::size_t j = 0; j < mosaicLocations.size(); ++j) mosaicLocations[j]->SetPosition(locationRoots[j]->position());
    prevLocation->SetActive(false);
    nextLocation->SetActive(false);
}

// Once every picture is complete the series starts again in a new look, so there is always a
// picture to fill and the counters always have something to collect towards.
void MosaicController::ExtendSeries() {
    MosaicProgress::RestoreCollectedPieces(mosaics);
    // all_of is true for an empty list, and the loop would then divide by zero.
    if (authoredPictures == 0) return;
    while (std::all_of(mosaics.begin(), mosaics.end(), [](const auto& mosaic) { return mosaic->IsCompleted(); })) {
        // With 20 authored pictures, a list of 20 gives round 1 and one of 40 gives round 2; the
        // copies are made from the authored ones at the front.
        const int round = static_cast<int>(mosaics.size() / authoredPictures);
        for (std::size_t i = 0; i < authoredPictures; ++i) mosaics.push_back(mosaics[i]->InRound(round, roundPriceGrowth));
        // A returning player may have finished the added round too, so its stored counts are
        // loaded before the loop tests again.
        MosaicProgress::RestoreCollectedPieces(mosaics);
    }
}

int MosaicController::GetIndexCurrentMosaic() const {
    for (std::size_t i = 0; i < mosaics.size(); ++i) {
        if (!mosaics[i]->IsCompleted()) return static_cast<int>(i);
    }
    return static_cast<int>(mosaics.size()) - 1;
}

void MosaicController::SetInitialState() {
    _clicksQueue.clear();
    currentLocation->SetActive(true);
    indexMosaic = GetIndexCurrentMosaic();
    if (!currentMosaic || currentMosaic->ID() != indexMosaic) {
        ResetMosaic(currentMosaic);
        currentMosaic = CreateMosaic(mosaics[static_cast<std::size_t>(indexMosaic)], currentLocation->GetTransform());
        currentMosaic->SetID(indexMosaic);
    }
    ResetMosaic(prevMosaic);
    ResetMosaic(nextMosaic);
    ShowArrows();
}

void MosaicController::ShowArrows() {
    if (uiButtonBack) uiButtonBack->SetActive(indexMosaic > 0);
}

void MosaicController::ResetMosaic(engine::Ref<Mosaic>& mosaic) {
    if (mosaic) mosaic->Deactivate();
    mosaic.reset();
}

Mosaic* MosaicController::CreateMosaic(const std::shared_ptr<MosaicData>& mosaicSO, engine::Transform& parent) {
    Mosaic* mosaic = gameObject().scene().Instantiate(mosaicSO->Template, &parent);
    mosaic->Initialize(mosaicSO);
    mosaic->gameObject().SetName(mosaicSO->Name);
    // Browsing back to a finished picture must not turn the counters away from the one being
    // filled.
    if (!mosaicSO->IsCompleted()) {
        Controllers::NextTileForUI->Initialize(mosaicSO);
        Controllers::MosaicCounter->InitializeCounter(mosaicSO);
        Controllers::SliceCounter->InitializeCounter(mosaicSO->PricePiece);
    }
    return mosaic;
}

// While pieces are being placed the view stays on their picture: a slide would carry it away.
void MosaicController::ScrollForward(bool isAccelerated) {
    if (isInstalling) return;
    const int last = static_cast<int>(mosaics.size()) - 1;
    // During a slide indexMosaic already names the incoming picture, so further clicks are judged
    // against that one, and an unfinished picture ends the way forward.
    if (indexMosaic >= last || !mosaics[static_cast<std::size_t>(indexMosaic)]->IsCompleted()) {
        _clicksQueue.clear();
        return;
    }
    if (isMovingLocation) {
        // A click against the queued direction cancels the whole queue: two Backs waiting and one
        // Forward leave nothing. The queue therefore holds a single direction at a time.
        if (!_clicksQueue.empty() && _clicksQueue.back() == TypeDirection::Back) {
            _clicksQueue.clear();
        } else {
            _clicksQueue.push_back(TypeDirection::Forward);
        }
        return;
    }
    ++indexMosaic;
    nextLocation->SetActive(true);
    // The next slot can still hold a picture from an earlier scroll back.
    ResetMosaic(nextMosaic);
    nextMosaic = CreateMosaic(mosaics[static_cast<std::size_t>(indexMosaic)], nextLocation->GetTransform());
    nextMosaic->SetID(indexMosaic);
    StartSlide(*nextLocation, *currentLocation, TypeRoot::Left, *prevLocation, TypeRoot::Right, isAccelerated,
               &MosaicController::OnScrollForwardComplete);
}

void MosaicController::ShowInformationAboutMosaic() {
    if (infoCard && indexMosaic >= 0 && indexMosaic < static_cast<int>(mosaics.size())) {
        infoCard->Show(*mosaics[static_cast<std::size_t>(indexMosaic)]);
    }
}

// Has no completion test, unlike ScrollForward: only the first picture ends the way back.
void MosaicController::ScrollBack(bool isAccelerated) {
    if (isInstalling) return;
    if (indexMosaic <= 0) {
        _clicksQueue.clear();
        return;
    }
    if (isMovingLocation) {
        if (_clicksQueue.empty() || _clicksQueue.back() == TypeDirection::Back) {
            _clicksQueue.push_back(TypeDirection::Back);
        } else {
            _clicksQueue.clear();
        }
        return;
    }
    --indexMosaic;
    prevLocation->SetActive(true);
    ResetMosaic(prevMosaic);
    prevMosaic = CreateMosaic(mosaics[static_cast<std::size_t>(indexMosaic)], prevLocation->GetTransform());
    prevMosaic->SetID(indexMosaic);
    StartSlide(*prevLocation, *currentLocation, TypeRoot::Right, *nextLocation, TypeRoot::Left, isAccelerated,
               &MosaicController::OnScrollBackComplete);
}

// Two slots glide while the jumper, which is inactive, is put at once on the far side, where the
// rotated roles expect it. Only the slot moving to the centre reports completion, so the rotation
// runs once per slide.
void MosaicController::StartSlide(MosaicLocation& toCenter, MosaicLocation& aside, TypeRoot asideRoot,
                                  MosaicLocation& jumper, TypeRoot jumperRoot, bool isAccelerated,
                                  void (MosaicController::*onComplete)()) {
    const float duration = isAccelerated ? durationLocationMovementAccelerated : durationLocationMovement;
    toCenter.MoveToPosition(RootPosition(TypeRoot::Center), duration, curveLocationMovement,
                            [self = engine::Ref<MosaicController>(this), onComplete] {
                                if (self) (self.get()->*onComplete)();
                            });
    aside.MoveToPosition(RootPosition(asideRoot), duration, curveLocationMovement, nullptr);
    jumper.SetPosition(RootPosition(jumperRoot));
    if (!isAccelerated && Controllers::CameraMosaic) {
        Controllers::CameraMosaic->StartMovingUp(duration, curveCameraMovementUp, nullptr);
    }
    isMovingLocation = true;
    ShowArrows();
}

void MosaicController::OnScrollForwardComplete() {
    // Slots and pictures turn one place to the left; the old previous slot becomes the next one.
    std::tie(prevLocation, currentLocation, nextLocation) = std::tuple(currentLocation, nextLocation, prevLocation);
    // The tuple copies all three before tie writes, so pictures A, B, C become B, C, A; A stays in
    // the inactive next slot until it is replaced or reset.
    std::tie(prevMosaic, currentMosaic, nextMosaic) = std::tuple(currentMosaic, nextMosaic, prevMosaic);
    AfterSlide();
}

void MosaicController::OnScrollBackComplete() {
    // The opposite turn: slots A, B, C become C, A, B.
    std::tie(prevLocation, currentLocation, nextLocation) = std::tuple(nextLocation, prevLocation, currentLocation);
    std::tie(prevMosaic, currentMosaic, nextMosaic) = std::tuple(nextMosaic, prevMosaic, currentMosaic);
    AfterSlide();
}

void MosaicController::AfterSlide() {
    prevLocation->SetActive(false);
    nextLocation->SetActive(false);
    // Cleared before the queue is checked, or the queued click would only be queued again.
    isMovingLocation = false;
    StartRoutine(CheckClicksQueue());
}

engine::Routine MosaicController::CheckClicksQueue() {
    co_await engine::Wait(kClicksQueueWait);
    if (_clicksQueue.empty()) co_return;
    const TypeDirection direction = _clicksQueue.front();
    // Removed before the scroll, which may clear or extend the queue itself. A slide started here
    // ends in this check again, so the queue drains one click per slide.
    _clicksQueue.erase(_clicksQueue.begin());
    if (direction == TypeDirection::Back) {
        ScrollBack(true);
    } else {
        ScrollForward(true);
    }
}

void MosaicController::SwitchLocationHandler(TypeLocation location) {
    if (infoCard) infoCard->Hide();
    if (location == TypeLocation::Main) {
        if (!mosaics[static_cast<std::size_t>(GetIndexCurrentMosaic())]->IsCompleted()) SetInitialState();
        DropRewardCubes();
        return;
    }
    MosaicCounter& pieces = *Controllers::MosaicCounter;
    // Counter is only read here: with a finished picture in view nothing is placed, and the earned
    // pieces wait for a later visit.
    if (pieces.Counter() <= 0 || !currentMosaic || currentMosaic->IsCompleted()) return;
    isInstalling = true;
    HideButtonExitMain();
    counter = pieces.GetCounter();
    ShowCounter();
    // The prize is drawn now and written with the pieces that win it.
    if (const MosaicData& picture = *currentMosaic->Data(); picture.CollectedPieces + counter >= picture.AmountPieces) {
        // With 10 of 12 pieces collected, 2 or more arriving complete the picture, so staging has
        // to come before AddPieces stores the new total.
        wonRewardCubes = RewardCubesFor(Data::Inventory->Statistics.RecordBreakingCube());
        MosaicProgress::StageRewardCubes(wonRewardCubes);
    }
    currentMosaic->AddPieces(counter, *this, [self = engine::Ref<MosaicController>(this)] {
        if (self) self->OnAddPiecesComplete();
    });
}

void MosaicController::OnAddPiecesComplete() {
    ShowuiButtonExitMain();
    // Cleared first, since the ScrollForward at the end refuses to move while it is set.
    isInstalling = false;
    if (!currentMosaic || !currentMosaic->IsCompleted()) return;
    engine::Log::Info("currentMosaic.IsCompleted");
    // Runs before isLast is worked out, so completing the final picture adds a round and leaves
    // somewhere to scroll.
    ExtendSeries();
    const bool isLast = indexMosaic >= static_cast<int>(mosaics.size()) - 1;
    Controllers::ScenarioMosaicIsCollected->MosaicIsCollected(currentMosaic->Data()->Title(), wonRewardCubes, [self = engine::Ref<MosaicController>(this), isLast] {
        if (self && !isLast) self->ScrollForward(false);
    });
}

void MosaicController::HideButtonExitMain() {
    if (uiButtonExitMain) uiButtonExitMain->SetInteractable(false);
    if (!uiIconButton) return;
    // Remembered for ShowuiButtonExitMain to put back, so each hide needs its show before the next
    // hide, or the tinted colour would be remembered instead.
    colorIconButton = uiIconButton->color();
    uiIconButton->SetColor(colorInteractableIconButton);
}

void MosaicController::ShowuiButtonExitMain() {
    engine::Tweens::DelayedCall(kExitButtonDelay, [self = engine::Ref<MosaicController>(this)] {
        if (!self) return;
        if (self->uiButtonExitMain) self->uiButtonExitMain->SetInteractable(true);
        if (self->uiIconButton) self->uiIconButton->SetColor(self->colorIconButton);
    }, true);
}

std::vector<int> MosaicController::RewardCubesFor(int record) {
    // Largest power of two up to the record: 100 gives 64 and cubes of 16, 8 and 4, while 20 gives
    // 16 and cubes of 4, 2 and 2. The lower bound of 1 also keeps a negative record out of the
    // unsigned cast.
    const int top = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(record, 1))));
    return {std::max(top >> 2, 2), std::max(top >> 3, 2), std::max(top >> 4, 2)};
}

// Side by side above the middle of the board, a row for each picture won, so none is born inside another.
void MosaicController::DropRewardCubes() {
    constexpr float kSpacingX = 1.8f;
    constexpr float kFirstY = 3.0f;
    constexpr float kRowStepY = 1.4f;
    constexpr float kZ = 5.5f;
    Level* level = Controllers::Level.get();
    const std::vector<int> pending = MosaicProgress::PendingRewardCubes();
    // droppedRewardCubes is how many from the front of the pending list already fell, so a
    // repeated call drops only new ones. Without a board nothing is counted, and a later call can
    // still drop them.
    if (!level || droppedRewardCubes >= static_cast<int>(pending.size())) return;
    for (int i = droppedRewardCubes; i < static_cast<int>(pending.size()); ++i) {
        // Cube 0 appears at x -1.8, y 3.0; cube 4 has column 4 % 3 - 1 = 0 and row 1, so x 0, y
        // 4.4.
        const engine::Vector3 at{kSpacingX * static_cast<float>(i % 3 - 1), kFirstY + kRowStepY * static_cast<float>(i / 3), kZ};
        level->CreateCubeByNumber(pending[static_cast<std::size_t>(i)], at);
    }
    droppedRewardCubes = static_cast<int>(pending.size());
}

// Cubes won before the last quit and never saved with a board fall again at the next start.
engine::Routine MosaicController::DropRewardCubesOnceTheBoardPlays() {
    co_await engine::WaitUntil([] { return Controllers::Level && GameStateHolder::GameState() == TypeGameState::Run; });
    DropRewardCubes();
}

void MosaicController::KeepDroppedRewardCubes() {
    MosaicProgress::StageRewardCubesKept(droppedRewardCubes);
    // The count is a position in the pending list, so it returns to zero together with the cubes
    // being reported as kept.
    droppedRewardCubes = 0;
}

void MosaicController::ResetProgress() {
    droppedRewardCubes = 0;
    // Cleared while the later rounds are still listed; the resize then cuts the list back to the
    // authored pictures.
    MosaicProgress::Clear(mosaics);
    mosaics.resize(authoredPictures);
    Controllers::MosaicCounter->RestoreCounter(0);
    Controllers::SliceCounter->RestoreCounter(0);
    // SetInitialState keeps an object whose ID matches, so without this a started first picture
    // would go on showing its old pieces.
    ResetMosaic(currentMosaic);
    SetInitialState();
}

}  // namespace Korvane
