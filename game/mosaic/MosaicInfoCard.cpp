/*
 * Fills the card's labels from a picture's data and switches the card on or off. The texts are
 * taken when Show runs, so later progress appears only after another Show.
 */
#include "game/mosaic/MosaicInfoCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/helpers/HelperFunctions.h"
#include "game/mosaic/MosaicData.h"

namespace Korvane {

using GameHelpers::HelperFunctions;

std::string MosaicInfoCard::ProgressText(const MosaicData& data) {
    const int placed = std::clamp(data.CollectedPieces, 0, data.AmountPieces);
    // Without the test for a positive total, a picture with no pieces would read as finished,
    // since 0 equals 0.
    if (data.AmountPieces > 0 && placed == data.AmountPieces) return "Finished: all " + std::to_string(placed) + " pieces placed";
    return std::to_string(placed) + " of " + std::to_string(data.AmountPieces) + " pieces placed\nA piece every " +
           HelperFunctions::FormatLongNumber(data.PricePiece) + " points";
}

void MosaicInfoCard::Show(const MosaicData& data) {
    if (title) title->SetText(data.Title());
    if (description) description->SetText(data.Description);
    if (progress) progress->SetText(ProgressText(data));
    if (card) card->SetActive(true);
}

void MosaicInfoCard::Hide() {
    if (card) card->SetActive(false);
}

bool MosaicInfoCard::IsShown() const { return card && card->activeSelf(); }

}  // namespace Korvane
