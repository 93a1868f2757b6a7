/*
 * Checks that the board decoder accepts any valid layout of the same object graph and answers
 * everything else with a reason. Files are assembled record by record with the chained Bytes
 * builder, or made by the encoder and then altered. Accepted files are compared with the board
 * they describe, refused ones with the exact reason text. The last tests cut a valid file at every
 * length and feed in random and mutated bytes, where only the general promise of a sound board or
 * a reason can be checked.
 */
#include "game/save/LevelDataFormat.h"

#include "tests/game/save/SaveFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

using namespace SaveFileBytes;
using Korvane::CubeData;
using Korvane::LevelData;

// Takes 17 bytes, so the record appended first starts at byte 17. The byte positions in the
// expected reasons count from there, which means a change to this layout shifts them.
Bytes Header(std::int32_t rootId, std::int32_t major = 1) {
    return Bytes{}.Byte(0x00).Int32(rootId).Int32(-1).Int32(major).Int32(0);
}

Bytes ValidFile(int cubeCount) {
    LevelData board{42, {}};
    for (int i = 0; i < cubeCount; ++i) board.cubes.push_back(SampleCube(i + 2));
    return Bytes{Korvane::EncodeLevelData(board)};
}

// A cube class whose members come in reverse order: the names, not the order, say which is which.
Bytes ReversedCubeClass(std::int32_t id, std::int32_t libraryId) {
    // The literal 14 has to match the size of kCubeMembers. Reversing the members puts number, the
    // only integer, at the end, so its type code follows the thirteen codes for floats.
    Bytes bytes;
    bytes.Byte(0x05).Int32(id).String("Korvane.CubeData").Int32(14);
    std::for_each(kCubeMembers.rbegin(), kCubeMembers.rend(), [&](const std::string& name) { bytes.String(name); });
    for (int i = 0; i < 14; ++i) bytes.Byte(0x00);
    for (int i = 0; i < 13; ++i) bytes.Byte(0x0B);
    return bytes.Byte(0x08).Int32(libraryId);
}

// Must list the values in exactly the reverse of the member order, since nothing in the values
// themselves tells which member they belong to.
Bytes ReversedCubeValues(const CubeData& c) {
    return Bytes{}.Single(c.rz).Single(c.ry).Single(c.rx).Single(c.vz).Single(c.vy).Single(c.vx).Single(c.qW)
        .Single(c.qZ).Single(c.qY).Single(c.qX).Single(c.z).Single(c.y).Single(c.x).Int32(c.number);
}

TEST(LevelDataDecode, AcceptsTheSameGraphWrittenAnotherWay) {
    const CubeData first = SampleCube(32);
    const CubeData second = SampleCube(64);
    // Cube 30 carries the class and comes first in the file, while cube 31 only refers to that
    // class. The order on the board comes from the array, which lists 31 before 30, so first
    // precedes second. Its six slots are two references, one single null and a run of three nulls;
    // _size 2 makes only the first two count.
    const auto bytes = Header(10)
        .Byte(0x06).Int32(99).String(std::string(300, 's'))  // an unrelated string with a two-byte length
        .Byte(0x0C).Int32(7).String(kLibrary)
        .Append(ReversedCubeClass(30, 7)).Append(ReversedCubeValues(second))
        // Root without member types: values come as records, the list by a forward reference.
        .Byte(0x03).Int32(10).String("Korvane.LevelData").Int32(2).String("cubes").String("levelScore").Int32(7)
        .Reference(11)
        .Byte(0x08).Byte(0x08).Int32(900)
        // List with its members reordered and the array inline, typed as a plain object array.
        .Byte(0x04).Int32(11).String(kList).Int32(3).String("_size").String("_items").String("_version")
        .Byte(0x00).Byte(0x02).Byte(0x00).Byte(0x08).Byte(0x08)
        .Int32(2)
        .Byte(0x10).Int32(12).Int32(6).Reference(31).Reference(30).Byte(0x0A).Byte(0x0E).Int32(3)
        .Int32(9)
        .Byte(0x01).Int32(31).Int32(30).Append(ReversedCubeValues(first))
        .Byte(0x0B);

    std::string reason;
    const auto decoded = Korvane::DecodeLevelData(bytes.data, &reason);

    ASSERT_TRUE(decoded.has_value()) << reason;
    EXPECT_EQ(*decoded, (LevelData{900, {first, second}}));
}

// What matters is the object graph: the library the classes were written from may have any name.
TEST(LevelDataDecode, AcceptsABoardWrittenUnderAnotherLibraryName) {
    const std::string otherLibrary = "OtherGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string otherList = "System.Collections.Generic.List`1[[Korvane.CubeData, " + otherLibrary + "]]";
    auto bytes = Korvane::EncodeLevelData(LevelData{77, {SampleCube(8)}});
    auto replace = [&](const std::string& from, const std::string& to) {
        // Both names are under 128 bytes, so each length prefix is the one byte before it.
        const auto found = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
        // ASSERT_NE returns from the lambda only, so a name that is not found records a failure
        // and the test goes on to decode the file.
        ASSERT_NE(found, bytes.end());
        const auto at = found - bytes.begin();
        // The prefix must change along with the name, or the reader would cut the string at the
        // wrong place. The new list name, for instance, is 119 bytes long.
        bytes[static_cast<std::size_t>(at - 1)] = static_cast<std::uint8_t>(to.size());
        bytes.erase(bytes.begin() + at, bytes.begin() + at + static_cast<std::ptrdiff_t>(from.size()));
        bytes.insert(bytes.begin() + at, to.begin(), to.end());
    };
    // Each call replaces the first match only. The list's name occurs twice in the encoded file,
    // and after the first call the search finds the second occurrence.
    replace(kList, otherList);
    replace(kList, otherList);
    replace(kLibrary, otherLibrary);

    std::string reason;
    const auto decoded = Korvane::DecodeLevelData(bytes, &reason);

    ASSERT_TRUE(decoded.has_value()) << reason;
    EXPECT_EQ(*decoded, (LevelData{77, {SampleCube(8)}}));
}

// The name becomes part of the test's name, so Google Test needs it to be unique and made of
// letters, digits or underscores.
struct Rejection {
    const char* name;
    Bytes bytes;
    std::string reason;
};

class LevelDataRejection : public testing::TestWithParam<Rejection> {};

// The whole text is compared, byte position included, so rewording a reason in the decoder means
// changing the table below as well.
TEST_P(LevelDataRejection, RefusesWithAReason) {
    std::string reason;
    EXPECT_FALSE(Korvane::DecodeLevelData(GetParam().bytes.data, &reason).has_value());
    EXPECT_EQ(reason, GetParam().reason);
}

// Puts the given record where the message end, 0x0B, belongs. That is byte 501, so with a proper
// end there, one extra byte is reported at 502.
Bytes EmptyBoardBefore(std::uint8_t lastRecord) {
    return Prelude().Append(LevelRecord(0)).Append(ListRecord(0)).Append(ArrayHeader(0)).Byte(lastRecord);
}

// An array of capacity slots with a cube in the first and nulls in the rest. The null count is
// written as one byte, so capacity may be 2 to 256. The size is written independently: 5 in 4
// slots does not fit, and 2 in 4 slots reaches a null at index 1.
Bytes OneCubeIn(std::int32_t size, std::int32_t capacity) {
    return Prelude().Append(LevelRecord(0)).Append(ListRecord(size)).Append(ArrayHeader(capacity))
        .Reference(5).Byte(0x0D).Byte(static_cast<std::uint8_t>(capacity - 1))
        .Append(CubeClassHeader(5)).Append(CubeValues(SampleCube(2))).Byte(0x0B);
}

// Each array holds one element, which is the next array, and none is closed. The decoder has to
// stop by its own depth limit before it runs out of data or stack.
Bytes NestedArrays(int depth) {
    Bytes bytes = Header(1);
    for (int id = 1; id <= depth; ++id) bytes.Byte(0x10).Int32(id).Int32(1);
    return bytes;
}

// Positions can be worked out from the record sizes. A nested array takes 1 + 4 + 4 = 9 bytes, so
// byte 593 = 17 + 64 * 9 is the start of the 65th one. A string record has its type and id before
// the length, so a bad string is reported at 17 + 1 + 4 = 22, where its length begins. The huge
// array claims 0x7FFFFFFF elements but holds two, and must fail on the third.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelDataRejection,
    testing::Values(
        Rejection{"Empty", {}, "empty file"},
        Rejection{"StringRoot", Header(1).Byte(0x06).Int32(1).String("hello").Byte(0x0B),
                  "root is System.String, not Korvane.LevelData"},
        Rejection{"ClassOutsideAnyLibrary",
                  Header(1).Byte(0x05).Int32(1).String("Korvane.LevelData").Int32(0).Int32(2).Byte(0x0B),
                  "unknown library 2 at byte 44"},
        Rejection{"NewerVersion", Header(1, 2), "unsupported format version 2.0"},
        Rejection{"UnknownRecord", EmptyBoardBefore(0x30), "unexpected record type 48 at byte 501"},
        Rejection{"TrailingBytes", EmptyBoardBefore(0x0B).Byte(0x00), "trailing bytes after the message end at byte 502"},
        Rejection{"SizeBeyondArray", OneCubeIn(5, 4), "_size 5 does not fit an array of 4"},
        Rejection{"NullCube", OneCubeIn(2, 4), "cube 1 is null"},
        Rejection{"ListIsTheRoot", Prelude().Append(LevelRecord(0, 1)).Byte(0x0B),
                  "cubes is Korvane.LevelData, not a list of Korvane.CubeData"},
        Rejection{"MissingList", Prelude().Append(LevelRecord(0)).Byte(0x0B), "cubes refers to missing object 3"},
        Rejection{"HugePrimitiveArray", Prelude().Byte(0x0F).Int32(9).Int32(0x7FFFFFFF).Byte(0x08).Int32(0).Int32(0).Byte(0x0B),
                  "truncated at byte 107"},
        Rejection{"NullRunPastTheArray",
                  Prelude().Append(LevelRecord(0)).Append(ListRecord(0)).Append(ArrayHeader(4)).Byte(0x0E).Int32(1000).Byte(0x0B),
                  "null run past the end of the array at byte 501"},
        Rejection{"NegativeMemberCount", Prelude().Byte(0x05).Int32(1).String("Korvane.LevelData").Int32(-1),
                  "negative member count at byte 112"},
        Rejection{"RankBeyondLimit", Prelude().Byte(0x07).Int32(9).Byte(0x00).Int32(33), "bad array rank 33"},
        Rejection{"DeepNesting", NestedArrays(100000), "objects nested too deeply at byte 593"},
        Rejection{"StringNotUtf8", Header(1).Byte(0x06).Int32(1).String("caf\xC3").Byte(0x0B), "string that is not UTF-8 at byte 22"},
        Rejection{"StringWithOverlongSlash", Header(1).Byte(0x06).Int32(1).String("\xC0\xAF").Byte(0x0B),
                  "string that is not UTF-8 at byte 22"},
        Rejection{"StringWithASurrogate", Header(1).Byte(0x06).Int32(1).String("\xED\xA0\x80").Byte(0x0B),
                  "string that is not UTF-8 at byte 22"},
        Rejection{"DuplicateId", Header(1).Byte(0x06).Int32(1).String("a").Byte(0x06).Int32(1).String("b").Byte(0x0B),
                  "object 1 defined twice"}),
    [](const testing::TestParamInfo<Rejection>& param) { return param.param.name; });

TEST(LevelDataDecode, EveryPrefixOfAValidFileIsRefused) {
    const auto file = ValidFile(3).data;
    ASSERT_TRUE(Korvane::DecodeLevelData(file).has_value());

    // Starts at 1 because an empty file has a reason of its own, "empty file".
    for (std::size_t length = 1; length < file.size(); ++length) {
        std::string reason;
        EXPECT_FALSE(Korvane::DecodeLevelData(std::span(file).first(length), &reason).has_value()) << length;
        EXPECT_TRUE(reason.starts_with("truncated at byte ")) << length << ": " << reason;
    }
}

// Whatever the bytes, decoding ends with a board that survives its own round trip, or a reason.
void ExpectDecodesSoundly(const std::vector<std::uint8_t>& bytes) {
    std::string reason;
    const auto decoded = Korvane::DecodeLevelData(bytes, &reason);
    if (decoded) {
        // Compares encoded bytes, not boards: arbitrary bytes can decode to a NaN, which is
        // unequal even to itself and would fail a comparison by value.
        EXPECT_EQ(Korvane::EncodeLevelData(*Korvane::DecodeLevelData(Korvane::EncodeLevelData(*decoded))),
                  Korvane::EncodeLevelData(*decoded));
    } else {
        EXPECT_FALSE(reason.empty());
    }
}

TEST(LevelDataDecode, SurvivesRandomAndMutatedFiles) {
    const auto valid = ValidFile(5).data;
    const auto header = Header(1).data;
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced. The
    // distribution's results may still differ between standard libraries.
    std::mt19937 random(20240611);
    // n must not be zero, since n - 1 would wrap round to the largest value.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // Values at the edges of what a count, length or id can hold: zero, negatives, both sides of
    // one byte and the two extremes.
    const std::int32_t tricky[] = {0, 1, -1, 255, 256, 0x7FFFFFFF, std::numeric_limits<std::int32_t>::min()};

    for (int round = 0; round < 2000; ++round) {
        // Even rounds begin with a valid header, so the noise gets past it to the record reader;
        // odd rounds test the header check itself.
        std::vector<std::uint8_t> noise(round % 2 == 0 ? header : std::vector<std::uint8_t>{});
        for (std::size_t i = below(300); i > 0; --i) noise.push_back(static_cast<std::uint8_t>(random()));
        ExpectDecodesSoundly(noise);

        auto mutated = valid;
        // One to four edits build on one another, so later ones may hit a file that is already
        // shortened or shifted.
        for (std::size_t edits = 1 + below(4); edits > 0; --edits) {
            const std::size_t at = below(mutated.size());
            switch (below(4)) {
                case 0: mutated[at] = static_cast<std::uint8_t>(random()); break;
                case 1: mutated.insert(mutated.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random())); break;
                // Keeps at least one byte, because the next edit picks its position with
                // below(mutated.size()).
                case 2: mutated.resize(std::max<std::size_t>(at, 1)); break;
                default: {
                    const auto value = static_cast<std::uint32_t>(tricky[below(std::size(tricky))]);
                    // Writes the value with its low byte first, so 256 becomes 00 01 00 00, and
                    // stops at the end of the file instead of growing it.
                    for (std::size_t b = 0; b < 4 && at + b < mutated.size(); ++b) {
                        mutated[at + b] = static_cast<std::uint8_t>(value >> (8 * b));
                    }
                }
            }
        }
        ExpectDecodesSoundly(mutated);
    }
}

}  // namespace
