/*
 * Maps mosaic progress onto integer preference keys, one per picture index plus the counters and a
 * list of reward cubes. The Stage functions and Clear only change values, while the Store
 * functions can also save, which carries along whatever was staged before. Reward cubes are kept
 * as a count and numbered keys, and each change reads the list, edits it and stages it whole.
 * Because pictures are keyed by position, their order must stay the same between runs.
 */
#include "game/mosaic/MosaicProgress.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"
#include "game/mosaic/MosaicData.h"

namespace Korvane::MosaicProgress {
namespace {

void Save() {
    if (!engine::Prefs::Save()) engine::Application::ReportSaveFailed();
}

void Store(std::string_view key, int value) {
    // An unchanged value costs no save. The key test matters for a first 0, which could otherwise
    // pass for already stored.
    if (engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key) == value) return;
    engine::Prefs::SetInt(key, value);
    Save();
}

}  // namespace

std::string CollectedPiecesKey(int index) { return Constants::KeyMosaicCollectedPieces + std::to_string(index); }

void RestoreCollectedPieces(const std::vector<std::shared_ptr<MosaicData>>& mosaics) {
    for (std::size_t i = 0; i < mosaics.size(); ++i) {
        const std::string key = CollectedPiecesKey(static_cast<int>(i));
        if (!engine::Prefs::HasKey(key)) continue;
        MosaicData& mosaic = *mosaics[i];
        // A stored 12 for a picture of 9 pieces becomes 9. The inner max keeps the upper bound
        // from dropping below the lower one, which std::clamp requires.
        mosaic.CollectedPieces = std::clamp(engine::Prefs::GetInt(key), 0, std::max(mosaic.AmountPieces, 0));
    }
}

int StoredMosaicCounter() { return std::max(engine::Prefs::GetInt(Constants::KeyMosaicCounter, 0), 0); }
int StoredSliceCounter() { return std::max(engine::Prefs::GetInt(Constants::KeySliceCounter, 0), 0); }

void StoreCollectedPieces(int index, int value) {
    // A negative index writes no piece count, but the save below still carries the staged values.
    if (index >= 0) engine::Prefs::SetInt(CollectedPiecesKey(index), value);
    Save();
}
void StoreMosaicCounter(int value) { Store(Constants::KeyMosaicCounter, value); }
void StoreSliceCounter(int value) { Store(Constants::KeySliceCounter, value); }
void StageSliceCounter(int value) { engine::Prefs::SetInt(Constants::KeySliceCounter, value); }
void StageMosaicCounter(int value) { engine::Prefs::SetInt(Constants::KeyMosaicCounter, value); }

namespace {

std::string RewardCubeKey(int index) { return Constants::KeyPictureRewardCube + std::to_string(index); }

void StagePendingRewardCubes(const std::vector<int>& numbers) {
    const int stored = std::max(engine::Prefs::GetInt(Constants::KeyPictureRewardCount, 0), 0);
    // The old count must be read before it is overwritten, because it tells which keys are left
    // over: going from 5 cubes to 2 deletes keys 2, 3 and 4.
    for (int i = static_cast<int>(numbers.size()); i < stored; ++i) engine::Prefs::DeleteKey(RewardCubeKey(i));
    if (numbers.empty()) {
        engine::Prefs::DeleteKey(Constants::KeyPictureRewardCount);
        return;
    }
    engine::Prefs::SetInt(Constants::KeyPictureRewardCount, static_cast<int>(numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i) engine::Prefs::SetInt(RewardCubeKey(static_cast<int>(i)), numbers[i]);
}

}  // namespace

std::vector<int> PendingRewardCubes() {
    // A hand-edited count cannot make the board rain cubes.
    constexpr int kMostKept = 30;
    const int count = std::clamp(engine::Prefs::GetInt(Constants::KeyPictureRewardCount, 0), 0, kMostKept);
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        const int number = engine::Prefs::GetInt(RewardCubeKey(i), 0);
        // A missing key reads as 0 and is skipped here, so the result can be shorter than the
        // stored count.
        if (number >= 2) numbers.push_back(number);
    }
    return numbers;
}

void StageRewardCubes(const std::vector<int>& numbers) {
    std::vector<int> pending = PendingRewardCubes();
    // New cubes go to the end, which keeps the oldest first for StageRewardCubesKept to remove.
    pending.insert(pending.end(), numbers.begin(), numbers.end());
    StagePendingRewardCubes(pending);
}

void StageRewardCubesKept(int count) {
    std::vector<int> pending = PendingRewardCubes();
    // From 8, 16, 32 a count of 2 leaves 32. The clamp keeps the erased range inside the list, so
    // a count of 5 just empties it.
    pending.erase(pending.begin(), pending.begin() + std::clamp<std::ptrdiff_t>(count, 0, static_cast<std::ptrdiff_t>(pending.size())));
    StagePendingRewardCubes(pending);
}

void Clear(const std::vector<std::shared_ptr<MosaicData>>& mosaics) {
    // Has to run while the stored count still exists, since that count finds the cube keys to
    // delete.
    StagePendingRewardCubes({});
    for (std::size_t i = 0; i < mosaics.size(); ++i) {
        engine::Prefs::DeleteKey(CollectedPiecesKey(static_cast<int>(i)));
        mosaics[i]->CollectedPieces = mosaics[i]->AuthoredCollectedPieces();
    }
    engine::Prefs::DeleteKey(Constants::KeyMosaicCounter);
    engine::Prefs::DeleteKey(Constants::KeySliceCounter);
}

}  // namespace Korvane::MosaicProgress
