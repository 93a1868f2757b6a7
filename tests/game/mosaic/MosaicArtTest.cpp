/*
 * Checks the painted pictures by their pixels and their names. The parameterised suite pairs each
 * picture index with a square and an oblong size, paints the picture twice to compare the results,
 * then measures its tiles one by one. Two helpers reduce a pixel to the figures being measured: a
 * coarse colour code for variety and a luminance for contrast.
 */
#include "game/mosaic/MosaicArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace Korvane {
namespace {

struct Size {
    int width;
    int height;
};

// The weights add up to 1, so channels between 0 and 1 give a luminance between 0 and 1.
float Luminance(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Colours to 5 bits a channel, so anti-aliasing fringes do not count as variety.
int Quantised(engine::Color c) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 15.5 + 0.5 = 16, and 1.0
    // gives 31. The clamp keeps the result within 5 bits, without which one channel would spill
    // into the next.
    const auto q = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 31.0f + 0.5f); };
    return q(c.r) << 10 | q(c.g) << 5 | q(c.b);
}

TEST(MosaicArtTest, EnoughPicturesEachWithItsOwnName) {
    ASSERT_GE(MosaicArt::PictureCount(), 8);
    std::set<std::string> names;
    for (int i = 0; i < MosaicArt::PictureCount(); ++i) {
        EXPECT_FALSE(MosaicArt::PictureName(i).empty()) << i;
        names.emplace(MosaicArt::PictureName(i));
    }
    // The set drops duplicates, so it reaches the full count only if no two pictures share a name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(MosaicArt::PictureCount()));
}

class MosaicPicture : public ::testing::TestWithParam<std::tuple<int, Size>> {};

// Every picture paints opaque at the asked size, the same every time, and each tile of a 3x3 cut
// holds a real piece of picture: several colours and visible contrast, never a flat patch.
TEST_P(MosaicPicture, PaintsTheSameOpaquePictureWithDetailInEveryTile) {
    const auto [index, size] = GetParam();
    const engine::Pixmap picture = MosaicArt::Paint(index, size.width, size.height);
    // The loops below run over the asked size, so a picture of another size has to stop the test
    // before At is called.
    ASSERT_EQ(picture.width(), size.width);
    ASSERT_EQ(picture.height(), size.height);

    const engine::Pixmap again = MosaicArt::Paint(index, size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            ASSERT_EQ(picture.At(x, y), again.At(x, y)) << x << "," << y;
            ASSERT_NEAR(picture.At(x, y).a, 1.0f, 1e-4f) << x << "," << y;
        }
    }

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            std::set<int> colours;
            // Both start at the opposite end of the range, so the first pixel of the tile can
            // replace them.
            float darkest = 1.0f;
            float brightest = 0.0f;
            // Multiplying before dividing leaves no row out when the size is not a multiple of 3:
            // a height of 64 is cut at 0, 21, 42 and 64, giving tiles of 21, 21 and 22 rows.
            for (int y = row * size.height / 3; y < (row + 1) * size.height / 3; ++y) {
                for (int x = column * size.width / 3; x < (column + 1) * size.width / 3; ++x) {
                    colours.insert(Quantised(picture.At(x, y)));
                    darkest = std::min(darkest, Luminance(picture.At(x, y)));
                    brightest = std::max(brightest, Luminance(picture.At(x, y)));
                }
            }
            EXPECT_GE(colours.size(), 24u) << "tile " << column << "," << row;
            EXPECT_GE(brightest - darkest, 0.2f) << "tile " << column << "," << row;
        }
    }
}

// The range follows PictureCount, so a new picture is tested without a change here.
INSTANTIATE_TEST_SUITE_P(AllPictures, MosaicPicture,
                         ::testing::Combine(::testing::Range(0, MosaicArt::PictureCount()),
                                            ::testing::Values(Size{64, 64}, Size{96, 72})),
                         [](const auto& test) {
                             std::string name(MosaicArt::PictureName(std::get<0>(test.param)));
                             // GoogleTest does not accept spaces in test names. The names must
                             // also be unique, which the size suffix ensures for the two runs of
                             // one picture.
                             std::erase(name, ' ');
                             const Size size = std::get<1>(test.param);
                             return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
                         });

}  // namespace
}  // namespace Korvane
