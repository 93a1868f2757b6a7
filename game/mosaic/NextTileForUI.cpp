/*
 * Puts one piece's band of the picture on a preview tile and swaps that tile with a second
 * renderer. Initialize has to supply the picture first, since SetPieceMosaic does nothing without
 * it.
 */
#include "game/mosaic/NextTileForUI.h"

#include "engine/render/MeshRenderer.h"
#include "game/shared/Controllers.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/PieceMosaic.h"

namespace Korvane {

void NextTileForUI::Awake() { Controllers::NextTileForUI = this; }

void NextTileForUI::SetPieceMosaic(int number) {
    if (!mosaicSO || !piece) return;
    // Past the last piece there is no band to show.
    if (number < 0 || number >= static_cast<int>(mosaicSO->X.size())) return;
    const auto i = static_cast<std::size_t>(number);
    // The band is set before the texture, because SetTexture copies the stored offset and scale
    // into the material.
    piece->SetScaleOffset(mosaicSO->Row, mosaicSO->Col, mosaicSO->X[i], mosaicSO->Y[i]);
    piece->SetTexture(mosaicSO->Texture(), kTileMaterialSlot);
}

void NextTileForUI::Show() {
    if (rendererNextTile) rendererNextTile->SetEnabled(true);
    if (rendererZero) rendererZero->SetEnabled(false);
}

void NextTileForUI::Hide() {
    if (rendererNextTile) rendererNextTile->SetEnabled(false);
    if (rendererZero) rendererZero->SetEnabled(true);
}

}  // namespace Korvane
