/*
 * Checks the two counters that turn merge points into picture pieces. Points arrive through
 * OnChangedSliceCounter and fill the slice counter up to the price; once full it raises
 * OnChangedMosaicCounter after a delay and starts again from zero. The piece counter collects what
 * that event brings until GetCounter hands the pieces over for installation. Tests also raise the
 * piece event themselves, as a shortcut to a nearly finished picture.
 */
#include "game/mosaic/SliceCounter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/mosaic/MosaicButtons.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "tests/game/mosaic/MosaicScene.h"

namespace Korvane::testing {
namespace {

class PieceCountersTest : public MosaicScene {
protected:
    // An amount of 10 uses the 5 x 2 template, any other amount the 3 x 3 one. The listener is
    // added after Start(), so earned sums only what is raised from then on, including the pieces a
    // test raises itself.
    void StartWith(int amount, int collected, int price) {
        const engine::Prefab& grid = amount == 10 ? grid10 : grid3x3;
        Start({Picture(grid, amount, collected, price)});
        Controllers::Events->OnChangedMosaicCounter.Add(this, [this](int value) { earned += value; });
    }
    void Merge(int value) { Controllers::Events->OnChangedSliceCounter.Invoke(value); }
    bool BadgeShown() const { return pieces->uiIndicator->activeSelf(); }

    engine::Prefab grid10 = PictureTemplate(5, 2);
    int earned = 0;
};

TEST_F(PieceCountersTest, PointsBeyondThePriceAreLostAndTheFullCounterEarnsAPieceFourTenthsLater) {
    StartWith(9, 0, 100);
    Merge(90);
    Run(0.5);
    // 90 + 64 = 154 is cut to the price of 100, and the other 54 points do not carry over.
    Merge(64);
    EXPECT_EQ(sliceText->text(), "100/100");
    EXPECT_TRUE(slice->IsFull());
    Merge(8);  // while full: ignored
    EXPECT_EQ(slice->Counter(), 100);
    // The checks at 0.38 s and 0.43 s enclose the 0.4 s delay.
    Run(0.38);
    EXPECT_EQ(earned, 0);
    Run(0.05);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(sliceText->text(), "0/100");
    EXPECT_EQ(slice->Counter(), 0);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(PieceCountersTest, EarningEveryMissingPieceMakesTheCounterFull) {
    StartWith(10, 7, 100);
    EXPECT_EQ(piecesText->text(), "7/10");
    EXPECT_EQ(pieces->Remains(), 3);
    // Three pieces waiting on top of seven installed complete the count before anything is placed
    // in the picture.
    for (int i = 0; i < 3; ++i) Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    EXPECT_TRUE(pieces->IsCompleted());
    EXPECT_EQ(piecesText->text(), "10/10");
    Run(0.32);
    EXPECT_EQ(piecesText->text(), "full");
    EXPECT_FALSE(slice->uiTextIndicator->enabled());
    ASSERT_TRUE(pieces->uiPlacePrompt->activeSelf());
    EXPECT_EQ(pieces->uiPlacePromptText->text(), "Place 3 pieces!");
    Run(0.5);
    EXPECT_NE(buttonMosaic->root->localScale().x, 1.0f);  // pulsing
    EXPECT_EQ(pieces->GetCounter(), 3);
    EXPECT_FALSE(pieces->uiPlacePrompt->activeSelf());
}

TEST_F(PieceCountersTest, PointsWhileThePictureIsFullAreBankedUpToOnePieceForTheNextPicture) {
    Start({Picture(grid3x3, 9, 8, 100), Picture(grid3x3, 9, 0, 300)});
    Controllers::Events->OnChangedMosaicCounter.Add(this, [this](int value) { earned += value; });
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    ASSERT_TRUE(pieces->IsCompleted());
    // 60 + 70 = 130 is held at 100, the price of the current picture, not the 300 of the next one.
    Merge(60);
    Merge(70);  // beyond one piece: the rest is lost
    Run(1.0);
    EXPECT_EQ(slice->Counter(), 100);
    EXPECT_EQ(earned, 1);  // the bank earns nothing while there is nowhere to place it

    // The player places the last piece: the next picture is bound and the bank counts towards it.
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    Run(1.0);
    controller->ScrollForward(false);
    Run(1.5);
    ASSERT_EQ(controller->IndexMosaic(), 1);
    EXPECT_EQ(slice->MaxValue(), 300);
    // The bank moves over as points, not as a share of the price: a full 100/100 becomes 100/300,
    // which is not enough for a piece.
    EXPECT_EQ(slice->Counter(), 100);
    EXPECT_EQ(sliceText->text(), "100/300");
    EXPECT_EQ(earned, 1);
}

TEST_F(PieceCountersTest, AFullBankEarnsItsPieceAsSoonAsTheNextPictureIsBound) {
    Start({Picture(grid3x3, 9, 8, 100), Picture(grid3x3, 9, 0, 100)});
    Controllers::Events->OnChangedMosaicCounter.Add(this, [this](int value) { earned += value; });
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Merge(100);
    Controllers::Events->OnSwitchLocation.Invoke(TypeLocation::Mosaic);
    Run(1.0);
    controller->ScrollForward(false);
    Run(1.5);
    ASSERT_EQ(controller->IndexMosaic(), 1);
    // One piece was raised by the test and one comes from the bank, because 100 points meet the
    // next picture's price in full.
    EXPECT_EQ(earned, 2);
    EXPECT_EQ(pieces->Counter(), 1);
    EXPECT_EQ(slice->Counter(), 0);
}

TEST_F(PieceCountersTest, HandingOverTheEarnedPiecesEmptiesTheCounterButNotThePictureTotal) {
    StartWith(10, 7, 100);
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
    EXPECT_EQ(piecesText->text(), "9/10");
    EXPECT_EQ(pieces->GetCounter(), 2);
    // The handed-over pieces stay reserved although none is installed yet: 10 - 7 - 2 = 1 remains,
    // while the label falls back to the 7 installed.
    EXPECT_EQ(pieces->Remains(), 1);
    EXPECT_EQ(pieces->Counter(), 0);
    EXPECT_EQ(piecesText->text(), "7/10");
    EXPECT_FALSE(BadgeShown());
}

TEST_F(PieceCountersTest, WithoutAPriceTheSliceCounterStaysHiddenAndIgnoresPoints) {
    Start({Picture(grid3x3, 9, 0)});
    slice->InitializeCounter(0);
    Merge(40);
    Run(0.5);
    EXPECT_EQ(slice->Counter(), 0);
    // With a price of zero, dividing points by price would be 0 / 0, which is NaN for floats; the
    // indicator must read a plain 0 instead.
    EXPECT_FALSE(std::isnan(slice->uiIndicator->fillAmount()));
    EXPECT_EQ(slice->uiIndicator->fillAmount(), 0.0f);
    EXPECT_FALSE(slice->uiTextIndicator->enabled());
}

TEST_F(PieceCountersTest, TheSliceCounterGroupsItsDigitsAsTheBalanceDoes) {
    StartWith(9, 0, 15000);
    // 1246 stays below the price, so the label keeps both numbers and shows the separator in each.
    Merge(1246);
    EXPECT_EQ(sliceText->text(), "1,246/15,000");
}

}  // namespace
}  // namespace Korvane::testing
