/*
 * Lays a picture's pieces over its grid and reveals them in index order, the first CollectedPieces
 * of them being the collected ones. Initialize binds the data, places each piece and hides those
 * still to earn. AddPieces raises and stores the count before any animation, and the routine it
 * starts only lets the view catch up.
 */
#include "game/mosaic/Mosaic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/shared/Controllers.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/MosaicProgress.h"
#include "game/mosaic/PieceMosaic.h"

namespace Korvane {
namespace {

// Depth first, a parent before its children, so the order in the hierarchy decides each piece's
// index and grid cell.
void CollectPieces(engine::Transform& parent, std::vector<engine::Ref<PieceMosaic>>& pieces) {
    for (engine::Transform* child : parent.children()) {
        if (auto* piece = child->gameObject().GetComponent<PieceMosaic>()) pieces.emplace_back(piece);
        CollectPieces(*child, pieces);
    }
}

}  // namespace

void Mosaic::Awake() {
    if (isFindPiecesMosaic) FindPieceMosaic();
}

bool Mosaic::IsCompleted() const { return mosaicSO && mosaicSO->IsCompleted(); }

void Mosaic::Initialize(std::shared_ptr<MosaicData> data) {
    mosaicSO = std::move(data);
    MosaicData& asset = *mosaicSO;
    asset.Row = Row;
    asset.Col = Col;
    asset.X.assign(static_cast<std::size_t>(std::max(asset.AmountPieces, 0)), 0);
    asset.Y.assign(asset.X.size(), 0);

    int x = 0;
    // Fills rows from the highest y down: with Row 3 and Col 4, piece 0 sits at (0, 2), piece 3 at
    // (3, 2) and piece 4 at (0, 1).
    int y = Row - 1;
    for (std::size_t i = 0; i < piecesMosaic.size(); ++i) {
        PieceMosaic& piece = *piecesMosaic[i];
        piece.SetScaleOffset(Row, Col, x, y);
        piece.SetTexture(asset.Texture(), pieceSettings.frontIndexMaterial);
        piece.X = x;
        piece.Y = y;
        // Piece objects beyond AmountPieces are laid out but get no entry in the data.
        if (i < asset.X.size()) {
            asset.X[i] = x;
            asset.Y[i] = y;
        }
        if (static_cast<int>(i) >= asset.CollectedPieces) {
            SwitchGrid(true);
            piece.Hide();
        }
        if (x + 1 >= Col) {
            x = 0;
            --y;
        } else {
            ++x;
        }
    }
}

void Mosaic::AddPieces(int count, engine::Behaviour& host, std::function<void()> callback) {
    MosaicData& asset = *mosaicSO;
    const int first = asset.CollectedPieces;
    asset.CollectedPieces = std::min(first + count, asset.AmountPieces);
    MosaicProgress::StoreCollectedPieces(id, asset.CollectedPieces);
    host.StartRoutine(AddNewCollectedPieces(engine::Ref<Mosaic>(this), first, count, std::move(callback)));
}

void Mosaic::Deactivate() { gameObject().scene().Destroy(gameObject()); }

engine::Routine Mosaic::AddNewCollectedPieces(engine::Ref<Mosaic> self, int first, int amount,
                                              std::function<void()> callback) {
    co_await engine::Wait(kInstallStartWait);
    MosaicController& controller = *Controllers::MosaicController;
    // If DurationShowMosaic were 3, 30 pieces would take 0.1 seconds each, while 5 would be held
    // to 0.2.
    const float delay = std::min(controller.DurationShowMosaic / static_cast<float>(amount), kLongestPieceDelay);
    const int pieceObjects = self ? self->AmountPieces() : 0;
    for (int i = first; i < first + amount && i < pieceObjects; ++i) {
        co_await engine::Wait(delay);
        // The picture can be destroyed during a wait; the countdown and the callback still go on
        // without it.
        if (self) self->piecesMosaic[static_cast<std::size_t>(i)]->ShowWithEffect();
        controller.ReduceCounter();
    }
    if (self && self->IsCompleted()) self->SwitchGrid(false);
    if (callback) callback();
}

void Mosaic::SwitchGrid(bool value) {
    if (grid) grid->SetActive(value);
}

void Mosaic::FindPieceMosaic() {
    piecesMosaic.clear();
    if (body) CollectPieces(*body, piecesMosaic);
}

}  // namespace Korvane
