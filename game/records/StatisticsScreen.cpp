/*
 * Turns stored figures into display texts and writes them into the labels when the screen is
 * enabled. Names, values and labels are tied together by position alone, so a row added, removed
 * or moved must change at the same place in both lists and in the scene's labels. Play totals and
 * completed pictures read as zero when their source is absent.
 */
#include "game/records/StatisticsScreen.h"

#include "engine/ui/Label.h"
#include "game/economy/Inventory.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicData.h"
#include "game/records/PlayRecords.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/ui/UIStatusBarMenu.h"

namespace Korvane {
namespace {

std::string Number(long long value) { return UIStatusBarMenu::CoinsText(value); }

int PicturesCompleted() {
    if (!Controllers::MosaicController) return 0;
    int completed = 0;
    for (const auto& mosaic : Controllers::MosaicController->mosaics) completed += mosaic->IsCompleted() ? 1 : 0;
    return completed;
}

}  // namespace

// The divisions drop the remainder: 59 gives "59 s", 3599 gives "59 min", and 3725 is 62 minutes,
// so "1 h 02 min" with the rest padded to two digits.
std::string StatisticsScreen::DurationText(int seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    const int minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    const int rest = minutes % 60;
    return Number(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) + " min";
}

const std::vector<std::string>& StatisticsScreen::Names() {
    static const std::vector<std::string> names = {
        "Best score",   "Highest cube", "Merges",   "Pictures completed", "Boxes opened",   "Coins earned",
        "Coins spent",  "Rewinds used", "Sessions", "Time played",        "Longest session"};
    return names;
}

std::vector<std::string> StatisticsScreen::Values() {
    const Statistics& statistics = Data::Inventory->Statistics;
    const PlayTotals totals = PlayRecords::instance ? PlayRecords::instance->totals() : PlayTotals{};
    return {Number(totals.bestScore),          Number(statistics.RecordBreakingCube()), Number(statistics.MergesMade()),
            Number(PicturesCompleted()),       Number(totals.boxesOpened),              Number(totals.coinsEarned),
            Number(totals.coinsSpent),         Number(totals.rewindsUsed),              Number(statistics.CountSessions()),
            DurationText(totals.secondsPlayed), DurationText(totals.longestSession)};
}

void StatisticsScreen::OnEnable() {
    const std::vector<std::string> texts = Values();
    // Stops at the shorter list, so a scene with fewer labels than rows leaves the last rows out.
    for (std::size_t i = 0; i < texts.size() && i < values.size(); ++i) {
        if (values[i]) values[i]->SetText(texts[i]);
    }
}

}  // namespace Korvane
