#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/mosaic/PieceSettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Korvane {

class MosaicData;
class PieceMosaic;

// A picture in the mosaic location: lays its pieces out over the grid, shows the collected ones
// and flies newly collected pieces in.
class Mosaic : public engine::Behaviour {
public:
    static constexpr float kInstallStartWait = 0.2f;
    static constexpr float kLongestPieceDelay = 0.2f;

    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::Transform> body;
    bool isFindPiecesMosaic = false;
    std::vector<engine::Ref<PieceMosaic>> piecesMosaic;
    int Col = 0;
    int Row = 0;
    PieceSettings pieceSettings;

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    bool IsCompleted() const;
    int AmountPieces() const { return static_cast<int>(piecesMosaic.size()); }
    const std::shared_ptr<MosaicData>& Data() const { return mosaicSO; }

    void Awake() override;
    void Initialize(std::shared_ptr<MosaicData> data);
    // Takes `count` earned pieces into the picture at once, stored in the same write as the emptied
    // piece counter, so no moment of the flight can lose one; then flies them in one after another
    // on `host`, which lives through whatever happens to this picture's slot, and calls `callback`.
    void AddPieces(int count, engine::Behaviour& host, std::function<void()> callback);
    void Deactivate();

private:
    static engine::Routine AddNewCollectedPieces(engine::Ref<Mosaic> self, int first, int amount,
                                                 std::function<void()> callback);
    void SwitchGrid(bool value);
    void FindPieceMosaic();

    int id = -1;
    std::shared_ptr<MosaicData> mosaicSO;
};

}  // namespace Korvane
