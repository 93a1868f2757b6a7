#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Korvane {

class MosaicData;
class PieceMosaic;

// The tile on the mosaic button that previews the next piece to be earned.
class NextTileForUI : public engine::Behaviour {
public:
    static constexpr int kTileMaterialSlot = 1;

    engine::Ref<PieceMosaic> piece;
    engine::Ref<engine::MeshRenderer> rendererNextTile;
    engine::Ref<engine::MeshRenderer> rendererZero;

    void Awake() override;
    void Initialize(std::shared_ptr<MosaicData> data) { mosaicSO = std::move(data); }
    void SetPieceMosaic(int number);
    void Show();
    void Hide();

private:
    std::shared_ptr<MosaicData> mosaicSO;
};

}  // namespace Korvane
