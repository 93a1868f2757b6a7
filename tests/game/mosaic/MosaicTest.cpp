/*
 * Checks how a picture's pieces are placed, textured, shown and installed. Each test builds a
 * picture at some stage of completion, starts the scene over it and reads the objects of the
 * current mosaic. Pieces get installed by two routes: through the events, where a piece is earned
 * first and the switch to the mosaic location starts the installation, or by calling AddPieces
 * directly. Installing takes virtual time, so the clock has to run before the result can be read.
 */
#include "game/mosaic/Mosaic.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/PieceMosaic.h"
#include "tests/game/mosaic/MosaicScene.h"

namespace Korvane::testing {
namespace {

class MosaicTest : public MosaicScene {
protected:
    // The controller pointer begins as null, so this helper and those built on it are for use
    // after Start().
    Mosaic& Current() { return *controller->CurrentMosaic(); }
    PieceMosaic& Piece(int i) { return *Current().piecesMosaic[static_cast<std::size_t>(i)]; }
    bool Shown(int i) { return Piece(i).gameObject().activeSelf(); }
    void Enter() { Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic); }
};

TEST_F(MosaicTest, PiecesFillThePictureFromItsBottomLeftCornerWithTheirBandsOfTheTexture) {
    const engine::Prefab grid = PictureTemplate(3, 2);
    auto picture = Picture(grid, 6, 0);
    Start({picture});
    EXPECT_EQ(picture->X, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(picture->Y, (std::vector<int>{1, 1, 1, 0, 0, 0}));
    // Y counts rows downwards while the texture offset counts them from the bottom: the offsets
    // are X / columns and (rows - 1 - Y) / rows. Piece 5 at X 2, Y 0 gives 2/3 and (2 - 1 - 0) / 2
    // = 0.5; piece 0 at Y 1 gives 0.
    const struct {
        int piece;
        float offsetX, offsetY;
    } cases[] = {{0, 0.0f, 0.0f}, {2, 2.0f / 3.0f, 0.0f}, {3, 0.0f, 0.5f}, {5, 2.0f / 3.0f, 0.5f}};
    for (const auto& c : cases) {
        PieceMosaic& piece = Piece(c.piece);
        EXPECT_FLOAT_EQ(piece.offset.x, c.offsetX) << c.piece;
        EXPECT_FLOAT_EQ(piece.offset.y, c.offsetY) << c.piece;
        EXPECT_FLOAT_EQ(piece.scale.x, 1.0f / 3.0f);
        EXPECT_FLOAT_EQ(piece.scale.y, 0.5f);
        // The picture's material slot carries the band; each piece has its own material.
        const auto& material = piece._redererFront->GetMaterial(1);
        EXPECT_FLOAT_EQ(material->mainTextureOffset.x, c.offsetX);
        EXPECT_FLOAT_EQ(material->mainTextureScale.y, 0.5f);
    }
    // Compares the pointers: with one shared material, the band set last would show on both
    // pieces.
    EXPECT_NE(Piece(0)._redererFront->GetMaterial(1), Piece(1)._redererFront->GetMaterial(1));
}

TEST_F(MosaicTest, OnlyTheCollectedPiecesShowAndTheGridShowsWhileAnyIsMissing) {
    const engine::Prefab grid = PictureTemplate(4, 4);
    Start({Picture(grid, 16, 3)});
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Shown(i), i < 3) << i;
    EXPECT_TRUE(Current().grid->activeSelf());
}

TEST_F(MosaicTest, OneEarnedPieceLandsFourTenthsOfASecondAfterTheInstallationStarts) {
    Start({Picture(grid3x3, 9, 0)});
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Enter();
    Run(0.38);
    EXPECT_FALSE(Shown(0));
    Run(0.03);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

TEST_F(MosaicTest, TheLastPiecesCompleteThePictureAndHideTheGridBeforeTheCallback) {
    auto picture = Picture(grid3x3, 9, 7);
    Start({picture});
    // Both flags start at the opposite of the expected value, so a callback that does not run
    // fails the test too.
    bool completeAtCallback = false;
    bool gridAtCallback = true;
    Current().AddPieces(2, *controller, [&] {
        completeAtCallback = picture->IsCompleted();
        gridAtCallback = Current().grid->activeSelf();
    });
    Run(1.0);
    EXPECT_TRUE(completeAtCallback);
    EXPECT_FALSE(gridAtCallback);
    EXPECT_EQ(picture->CollectedPieces, 9);
}

TEST_F(MosaicTest, AnAmountBeyondThePieceObjectsStillCountsInFull) {
    const engine::Prefab grid = PictureTemplate(3, 3, 4);  // nine pieces to collect, four objects
    auto picture = Picture(grid, 9, 2);
    Start({picture});
    // Only the four piece objects get a cell; the entries from index 4 on stay 0. Adding 5 to the
    // 2 collected must still give 7, though pieces 4 to 6 have no object to show.
    EXPECT_EQ(picture->X, (std::vector<int>{0, 1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(picture->Y, (std::vector<int>{2, 2, 2, 1, 0, 0, 0, 0, 0}));
    Current().AddPieces(5, *controller, nullptr);
    Run(2.0);
    EXPECT_EQ(picture->CollectedPieces, 7);
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(Shown(3));
}

}  // namespace
}  // namespace Korvane::testing
