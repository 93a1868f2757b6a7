#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/economy/Inventory.h"
#include "game/records/PlayRecords.h"
#include "game/save/LevelData.h"
#include "game/shared/SessionState.h"

namespace engine {
class Scene;
}

namespace Korvane {

class Cube3D;
class PandorasBoxSpawner;

// Everything a shot can change, as it stood when the player caught the cube: the board (the
// caught cube where it lay), the score, the wallet and its counters, the queue, the multiplier,
// the slice counter and the chest. Taken only while the board is at rest, with nothing on its
// way anywhere, so that putting it back leaves nothing half done.
class ShotSnapshot {
public:
    // None when the board is not at rest.
    static std::optional<ShotSnapshot> Take(const Cube3D& caught, const PandorasBoxSpawner* boxes);

    // False once the shot led to what cannot be taken back: a record window, a mosaic piece
    // earned or placed, the box changing (it filled up or opened), the player leaving the board.
    bool CanRestore(const PandorasBoxSpawner* boxes) const;
    // Puts it all back: whatever the shot set flying goes, the board is laid out again.
    void Restore(engine::Scene& scene) const;

    const engine::Ref<Cube3D>& caught() const { return caught_; }
    const LevelData& board() const { return board_; }

private:
    ShotSnapshot() = default;

    engine::Ref<Cube3D> caught_;
    LevelData board_;
    Inventory inventory_;
    QueueEmissionCubes queue_;
    SessionState session_;
    int multiplier_ = 0;
    float multiplierFill_ = 0.0f;
    int slice_ = 0;
    int piecesEarned_ = 0;
    int piecesPlaced_ = 0;
    int chestReceived_ = 0;
    int boxState_ = -1;  // the box's state, -1 without a box
    PlayTotals totals_;
};

// Whether the board is at rest: every cube lying idle but `except`, no refill, nothing flying to
// the chest or the counters, no full counter or box, no window, on the board.
bool BoardAtRest(const engine::Scene& scene, const Cube3D* except, const PandorasBoxSpawner* boxes);

}  // namespace Korvane
