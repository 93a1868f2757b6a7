/*
 * Pins the exact bytes EncodeLevelData writes, then checks that decoding and the JSON view lose
 * nothing. The expected streams are built apart from the encoder with the SaveFileBytes builders,
 * in stream order: prelude, level, list, array header, cube references, empty slots, cube bodies,
 * closing 0x0B. Object ids tie the parts together: cube i is referenced as 5 + i and its body
 * carries the same id, so a changed order or numbering fails the byte comparison.
 */
#include "game/save/LevelDataFormat.h"

#include "tests/game/save/SaveFileBytes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <limits>
#include <random>

namespace {

using namespace SaveFileBytes;
using Korvane::CubeData;
using Korvane::LevelData;

// Cubes are seeded 1 to cubeCount, so they differ and a swapped pair shows up in the bytes.
LevelData Board(int score, int cubeCount) {
    LevelData board{score, {}};
    for (int i = 0; i < cubeCount; ++i) board.cubes.push_back(SampleCube(i + 1));
    return board;
}

// An empty list still writes its array record, with length 0. The size is checked against a hand
// count as well, so a mistake shared by the builders and the encoder would still show.
TEST(LevelDataEncode, EmptyBoardIsTheSixRecordsAndNothingElse) {
    const auto expected = Prelude().Append(LevelRecord(77)).Append(ListRecord(0)).Append(ArrayHeader(0)).Byte(0x0B);

    const auto bytes = Korvane::EncodeLevelData(Board(77, 0));

    EXPECT_EQ(bytes, expected.data);
    EXPECT_EQ(bytes.size(), 502u);  // counted by hand: 17 + 72 + 182 + 194 + 36 + 1
}

// The smallest board with a cube: the array has room for four, so one reference to id 5 is
// followed by a run of three empty slots (0x0D, 3), and the body with id 5 comes after the whole
// array.
TEST(LevelDataEncode, OneCubeCarriesTheClassLayoutAndThreeEmptySlots) {
    const CubeData cube = SampleCube(8);
    const auto expected = Prelude()
                              .Append(LevelRecord(5))
                              .Append(ListRecord(1))
                              .Append(ArrayHeader(4))
                              .Reference(5)
                              .Byte(0x0D).Byte(3)
                              .Append(CubeClassHeader(5))
                              .Append(CubeValues(cube))
                              .Byte(0x0B);

    EXPECT_EQ(Korvane::EncodeLevelData({5, {cube}}), expected.data);
}

// The empty slots must add up to capacity minus cubes; the test writes them as given and does not
// work them out.
struct LayoutCase {
    int cubes;
    std::int32_t capacity;
    std::vector<std::uint8_t> emptySlots;  // the null records after the references
};

class LevelDataLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(LevelDataLayout, ArrayGrowsByDoublingAndLaterCubesReuseTheFirstLayout) {
    const auto& [count, capacity, emptySlots] = GetParam();
    const LevelData board = Board(123, count);

    auto expected = Prelude().Append(LevelRecord(123)).Append(ListRecord(count)).Append(ArrayHeader(capacity));
    for (int i = 0; i < count; ++i) expected.Reference(5 + i);
    expected.data.insert(expected.data.end(), emptySlots.begin(), emptySlots.end());
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            expected.Append(CubeClassHeader(5));
        } else {
            // Later bodies give their own id and then id 5, whose layout they share: the third
            // cube (i = 2) starts 0x01, 7, 5.
            expected.Byte(0x01).Int32(5 + i).Int32(5);
        }
        expected.Append(CubeValues(board.cubes[static_cast<std::size_t>(i)]));
    }
    expected.Byte(0x0B);

    EXPECT_EQ(Korvane::EncodeLevelData(board), expected.data);
}

// The sizes sit on both sides of each change in how empty slots are written. None: 4 of 4. One: 8
// - 7, a lone 0x0A. Up to 255: 512 - 257 = 255, which still fits the one-byte count after 0x0D.
// Beyond that: 1024 - 513 = 511, so 0x0E with a four-byte count, low byte first (FF 01 00 00).
INSTANTIATE_TEST_SUITE_P(Sizes, LevelDataLayout,
                         testing::Values(LayoutCase{0, 0, {}}, LayoutCase{1, 4, {0x0D, 3}}, LayoutCase{4, 4, {}},
                                         LayoutCase{5, 8, {0x0D, 3}}, LayoutCase{7, 8, {0x0A}},
                                         LayoutCase{256, 256, {}}, LayoutCase{257, 512, {0x0D, 255}},
                                         LayoutCase{513, 1024, {0x0E, 0xFF, 0x01, 0x00, 0x00}}));

// Every field as raw bits, so NaN payloads and signed zeros compare exactly.
std::vector<std::uint32_t> BitsOf(const LevelData& board) {
    std::vector<std::uint32_t> bits{static_cast<std::uint32_t>(board.levelScore)};
    for (const auto& c : board.cubes) {
        bits.push_back(static_cast<std::uint32_t>(c.number));
        for (float f : {c.x, c.y, c.z, c.qX, c.qY, c.qZ, c.qW, c.vx, c.vy, c.vz, c.rx, c.ry, c.rz}) {
            bits.push_back(std::bit_cast<std::uint32_t>(f));
        }
    }
    return bits;
}

TEST(LevelDataEncode, RoundTripKeepsEveryBit) {
    using limits = std::numeric_limits<float>;
    // Values that plain float comparison would misjudge or that a detour through text could alter:
    // -0.0f equals 0.0f, and a NaN differs even from itself.
    const std::vector<float> special{-0.0f, limits::denorm_min(), limits::max(), limits::lowest(), limits::infinity(),
                                     -limits::infinity(), std::bit_cast<float>(0x7FC12345u),
                                     std::bit_cast<float>(0xFF800001u)};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anyFloat(-1000.0f, 1000.0f);
    LevelData board{std::numeric_limits<int>::min(), {}};
    for (int i = 0; i < 40; ++i) {
        CubeData c{static_cast<int>(random()), anyFloat(random), anyFloat(random), anyFloat(random), anyFloat(random),
                   anyFloat(random), anyFloat(random), anyFloat(random), anyFloat(random), anyFloat(random),
                   anyFloat(random), anyFloat(random), anyFloat(random), anyFloat(random)};
        // Eight special values over 40 cubes, so each one lands in rz five times.
        c.rz = special[static_cast<std::size_t>(i) % special.size()];
        board.cubes.push_back(c);
    }

    const auto decoded = Korvane::DecodeLevelData(Korvane::EncodeLevelData(board));

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(BitsOf(*decoded), BitsOf(board));
}

TEST(LevelDataJson, ListsScoreAndEveryCubeField) {
    const CubeData cube = SampleCube(16);

    const auto json = Korvane::LevelDataToJson({640, {cube}});

    EXPECT_EQ(json["levelScore"], 640);
    ASSERT_EQ(json["cubes"].size(), 1u);
    const auto& entry = json["cubes"][0];
    // The count catches a field that is missing or extra, which the spot checks below would not
    // notice.
    EXPECT_EQ(entry.size(), kCubeMembers.size());
    EXPECT_EQ(entry["number"], 16);
    EXPECT_EQ(entry["x"].get<float>(), cube.x);
    EXPECT_EQ(entry["qW"].get<float>(), cube.qW);
    EXPECT_EQ(entry["rz"].get<float>(), cube.rz);
}

}  // namespace
