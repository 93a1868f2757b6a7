#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class MosaicData;

// The mosaic's progress in the preferences: the pieces installed in each picture, the earned
// pieces waiting and the slice points. Pieces are written at once, with the rest of the
// preferences, so neither a restart nor a crash loses a piece; slice points are staged and go
// with the next write.
namespace MosaicProgress {

std::string CollectedPiecesKey(int index);

// Gives every picture with stored pieces those pieces; the others keep theirs.
void RestoreCollectedPieces(const std::vector<std::shared_ptr<MosaicData>>& mosaics);
int StoredMosaicCounter();
int StoredSliceCounter();

// Always writes, with whatever is staged: a batch of placed pieces goes with its emptied counter.
void StoreCollectedPieces(int index, int value);
void StoreMosaicCounter(int value);
void StoreSliceCounter(int value);
// Kept in memory until the next store writes it along.
void StageSliceCounter(int value);
void StageMosaicCounter(int value);

// The reward cubes of finished pictures, in the order they were won, until a board save keeps them.
std::vector<int> PendingRewardCubes();
// Staged: they go with the write of the pieces that finish the picture.
void StageRewardCubes(const std::vector<int>& numbers);
// Staged: the first `count` have fallen onto the board that is about to be saved.
void StageRewardCubesKept(int count);

// Forgets everything stored and puts the pictures back as authored; the caller writes the
// preferences, together with whatever else the reset wipes.
void Clear(const std::vector<std::shared_ptr<MosaicData>>& mosaics);

}  // namespace MosaicProgress
}  // namespace Korvane
