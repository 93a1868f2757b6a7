/*
 * Runs the save command on real files in a temporary folder and checks its exit code, standard
 * output and error output. A good file gives code 0, with JSON for dump and silence for check. A
 * bad one gives code 1 and a single line on the error stream, whichever verb was used. Refusals
 * come from different stages: the file itself, its decoding, and the rules for a board.
 */
#include "game/save/SaveCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/save/LevelDataFormat.h"
#include "tests/game/save/SaveFileBytes.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

// The game's rules in small: two cubes at most, of the numbers 2, 8 and 16.
const SavedBoardRules kRules{.maxCubes = 2, .numbers = {2, 8, 16}};

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class SaveCommandTest : public ::testing::Test {
protected:
    Outcome Run(const char* verb, const std::filesystem::path& file) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // Both streams are captured around this call only. Fetching the text also ends the
        // capture, which has to happen before the next Run, as gtest allows one capture per stream
        // at a time.
        const int code = SaveCommand(verb, file, kRules);
        std::string out = ::testing::internal::GetCapturedStdout();
        return {code, std::move(out), ::testing::internal::GetCapturedStderr()};
    }

    testing::TempDataFolder folder;
    // Valid at the very limit of kRules: two cubes, both with a listed number.
    const LevelData board{640, {SaveFileBytes::SampleCube(8), SaveFileBytes::SampleCube(16)}};
};

TEST_F(SaveCommandTest, DumpPrintsTheBoardAsJson) {
    folder.Write("levelData.dat", EncodeLevelData(board));

    const Outcome outcome = Run("dump", folder / "levelData.dat");

    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.err, "");
    // Parsed before comparing, so indentation and spacing of the output do not matter.
    EXPECT_EQ(nlohmann::json::parse(outcome.out), LevelDataToJson(board));
}

TEST_F(SaveCommandTest, CheckSaysNothingAboutAValidFile) {
    folder.Write("levelData.dat", EncodeLevelData(board));

    const Outcome outcome = Run("check", folder / "levelData.dat");

    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

// With written false no file is created, which sets a missing file apart from one of zero length.
// The reason is the text after the path.
struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool written;
    const char* reason;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the fixture.
class SaveCommandRefusal : public SaveCommandTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SaveCommandRefusal, GivesOneLineWithTheReasonAndExitCodeOne) {
    const BadFile& bad = GetParam();
    if (bad.written) folder.Write("bad.dat", bad.bytes);

    for (const char* verb : {"check", "dump"}) {
        const Outcome outcome = Run(verb, folder / "bad.dat");

        EXPECT_EQ(outcome.code, 1) << verb;
        EXPECT_EQ(outcome.out, "") << verb;
        EXPECT_EQ(outcome.err, "mosaic-cubes: " + (folder / "bad.dat").string() + " " + bad.reason + "\n") << verb;
    }
}

// The cut at 200 falls inside the list's type name. Its length byte is at 136 and its 121
// characters would run from 137 to 257, so the reason names byte 137, where the text starts, not
// byte 200.
std::vector<std::uint8_t> Truncated(const LevelData& board) {
    auto bytes = EncodeLevelData(board);
    bytes.resize(200);
    return bytes;
}

const LevelData kBoard{5, {SaveFileBytes::SampleCube(2)}};

// Each file breaks one thing only. The three cubes have allowed numbers, so just their count is
// wrong, and the lone cube with number 4 is within the count but not among 2, 8 and 16. TooLarge
// is a single byte over 1024 * 1024 = 1048576 and is refused for its size, without being called
// damaged. AnotherRootType is a well-formed stream that holds a string.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveCommandRefusal,
    ::testing::Values(
        BadFile{"ZeroLength", {}, true, "is damaged (empty file)"},
        BadFile{"Truncated", Truncated(kBoard), true, "is damaged (truncated at byte 137)"},
        BadFile{"AnotherRootType",
                SaveFileBytes::Bytes{}.Byte(0x00).Int32(1).Int32(-1).Int32(1).Int32(0).Byte(0x06).Int32(1).String("x")
                    .Byte(0x0B).data,
                true, "is damaged (root is System.String, not Korvane.LevelData)"},
        BadFile{"RandomBytes", {0x42, 0x17, 0x99, 0x00, 0xFF, 0x3C}, true, "is damaged (no stream header)"},
        BadFile{"Missing", {}, false, "does not exist"},
        BadFile{"MoreCubesThanABoardHolds",
                EncodeLevelData({5, {SaveFileBytes::SampleCube(2), SaveFileBytes::SampleCube(2), SaveFileBytes::SampleCube(8)}}),
                true, "is refused (3 cubes, more than the 2 a board may hold)"},
        BadFile{"NumberWithoutPreset", EncodeLevelData({5, {SaveFileBytes::SampleCube(4)}}), true,
                "is refused (cube 0 has the number 4, which no cube preset has)"},
        BadFile{"TooLarge", std::vector<std::uint8_t>(1024 * 1024 + 1, 0x00), true,
                "is 1048577 bytes, more than the 1048576 a data file may have"}),
    [](const auto& test) { return std::string(test.param.name); });

// The path exists, so this takes another reason than a missing file.
TEST_F(SaveCommandTest, AFolderIsNotASaveFile) {
    const Outcome outcome = Run("check", folder.path());

    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "mosaic-cubes: " + folder.path().string() + " is a folder\n");
}

}  // namespace
}  // namespace Korvane
