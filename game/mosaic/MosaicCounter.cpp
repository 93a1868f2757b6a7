/*
 * Holds earned pieces from the moment the event reports them until GetCounter hands them over for
 * placing. InitializeCounter sets the picture they count against, and without one Changed and
 * RestoreCounter do nothing. Once the waiting pieces cover what the picture misses, the count
 * stops there and later additions are dropped until InitializeCounter or RestoreCounter clears the
 * completed flag. UpdateText redraws the label, indicator and prompt from this state.
 */
#include "game/mosaic/MosaicCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/mosaic/MosaicButtons.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicProgress.h"
#include "game/mosaic/NextTileForUI.h"
#include "game/mosaic/SliceCounter.h"

namespace Korvane {

void MosaicCounter::Awake() { Controllers::MosaicCounter = this; }

void MosaicCounter::Start() {
    Controllers::Events->OnChangedMosaicCounter.Add(this, &MosaicCounter::Changed);
    Controllers::Events->OnSwitchLocation.Add(this, &MosaicCounter::SwitchLocationHandler);
    UpdateText();
}

void MosaicCounter::OnDisable() {
    // With no event controller there is nothing to unsubscribe from, and the calls below need one.
    if (!Controllers::Events) return;
    Controllers::Events->OnChangedMosaicCounter.Remove(this, &MosaicCounter::Changed);
    Controllers::Events->OnSwitchLocation.Remove(this, &MosaicCounter::SwitchLocationHandler);
}

// The data is read at once, so it must not be null. The count is zeroed in memory only;
// RestoreCounter has to come after this, since it needs the picture.
void MosaicCounter::InitializeCounter(std::shared_ptr<MosaicData> data) {
    mosaicSO = std::move(data);
    fullPrice = mosaicSO->AmountPieces;
    remains = mosaicSO->AmountPieces - mosaicSO->CollectedPieces;
    Controllers::NextTileForUI->SetPieceMosaic(mosaicSO->CollectedPieces);
    Controllers::NextTileForUI->Show();
    Controllers::SliceCounter->Show();
    isCompleted = false;
    counter = 0;
    UpdateText();
}

int MosaicCounter::GetCounter() {
    const int taken = std::min(counter, remains);
    // Taken pieces leave the missing ones too: taking 5 of 5 brings this to zero. The completed
    // flag stays set.
    remains -= taken;
    counter = 0;
    // Written with the pieces the picture takes in, in one write.
    MosaicProgress::StageMosaicCounter(counter);
    UpdateText();
    return taken;
}

void MosaicCounter::RestoreCounter(int value) {
    if (!mosaicSO) return;
    isCompleted = false;
    counter = 0;
    if (value > 0) {
        // Going through Changed caps the stored value again and repeats the completion steps if it
        // covers everything missing.
        Changed(value);
    } else {
        MosaicProgress::StoreMosaicCounter(0);
        UpdateText();
    }
}

void MosaicCounter::Changed(int value) {
    if (isCompleted || !mosaicSO) return;
    counter += value;
    // With 9 pieces and 4 placed, remains is 5: earning 3 and then 4 makes 7, which completes the
    // picture and is cut back to 5.
    isCompleted = counter >= remains;
    if (isCompleted) counter = remains;
    MosaicProgress::StoreMosaicCounter(counter);
    UpdateText();
    if (!isCompleted) {
        Controllers::NextTileForUI->SetPieceMosaic(counter + mosaicSO->CollectedPieces);
        return;
    }
    if (buttonMosaic) buttonMosaic->StartPulsation();
    StartRoutine(Completed(kFullTextDelay));
    Controllers::NextTileForUI->Hide();
    Controllers::SliceCounter->Hide();
}

engine::Routine MosaicCounter::Completed(float delay) {
    co_await engine::Wait(delay);
    engine::Log::Info("Все кусочки мозаики собраны!");
    if (uiTextIndicator) uiTextIndicator->SetText("full");
}

void MosaicCounter::SwitchLocationHandler(TypeLocation location) {
    if (location == TypeLocation::Main) UpdateText();
}

void MosaicCounter::UpdateText() {
    if (rootMosaicCounter) rootMosaicCounter->SetActive(mosaicSO != nullptr);
    if (mosaicSO && uiTextIndicator) {
        uiTextIndicator->SetText(std::to_string(mosaicSO->CollectedPieces + counter) + "/" + std::to_string(fullPrice));
    }
    if (uiIndicator) uiIndicator->SetActive(counter > 0);
    // The flag outlives GetCounter, so the count is tested too, or the prompt would offer zero
    // pieces.
    const bool placing = isCompleted && counter > 0;
    if (uiPlacePrompt) uiPlacePrompt->SetActive(placing);
    if (placing && uiPlacePromptText) uiPlacePromptText->SetText(PlacePromptText(counter));
}

std::string MosaicCounter::PlacePromptText(int pieces) {
    return "Place " + std::to_string(pieces) + (pieces == 1 ? " piece!" : " pieces!");
}

}  // namespace Korvane
