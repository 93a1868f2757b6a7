/*
 * Exercises SaveControllerAbstract on real files in a temporary data folder: a normal save and
 * load, a save cut short, damaged or missing files, and deletion. Files are read and written
 * behind the controller's back through the folder, so the tests see the bytes on disk as well as
 * what Load returns. Save and DeleteSaveFile return nullopt on success and a reason otherwise,
 * while DeleteProgress returns the empty board on success and nullopt on failure.
 */
#include "game/save/SaveControllerAbstract.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "game/board/SaveController.h"
#include "tests/game/save/SaveFileBytes.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

// The leading slash matters: the name is joined to the folder as text. Joined with the path
// operator /, a rooted name would replace the folder instead.
constexpr const char* kFile = "/levelData.dat";

// Cube seeds are powers of two: 2, 4, 8 and so on, up to 4096 for the 12 cubes used below.
LevelData Board(int score, int cubes) {
    LevelData board{score, {}};
    for (int i = 1; i <= cubes; ++i) board.cubes.push_back(SaveFileBytes::SampleCube(1 << i));
    return board;
}

class SaveControllerAbstractTest : public ::testing::Test {
protected:
    // The hook is global to the process, so one left behind would throw in the next test's save.
    void TearDown() override { engine::SetCommitStepHook({}); }

    testing::TempDataFolder folder;
    SaveControllerAbstract<LevelData> saver;
};

TEST_F(SaveControllerAbstractTest, TheFileIsTheNameAppendedToTheDataFolder) {
    EXPECT_EQ(SaveControllerAbstract<LevelData>::FullPath(kFile), folder / "levelData.dat");
}

TEST_F(SaveControllerAbstractTest, ABoardComesBackExactly) {
    const LevelData board = Board(1234, 5);

    ASSERT_EQ(saver.Save(board, kFile), std::nullopt);

    EXPECT_TRUE(saver.HasSaveFile(kFile));
    EXPECT_EQ(folder.Read("levelData.dat"), EncodeLevelData(board));
    EXPECT_EQ(saver.Load(kFile), board);
}

// The hook throws in the middle of the commit, which stands in for the process dying there.
// RecoverCommit then does what the next start would do, and the old bytes must be back. The two
// boards differ in score and length, so a mixture of them could not pass.
TEST_F(SaveControllerAbstractTest, ACrashWhileSavingKeepsTheOldSaveWhole) {
    const LevelData before = Board(50, 3);
    ASSERT_EQ(saver.Save(before, kFile), std::nullopt);
    engine::SetCommitStepHook([](int, std::string_view call) {
        if (call == "rename record") throw std::runtime_error("power cut");
    });

    EXPECT_THROW(static_cast<void>(saver.Save(Board(9000, 12), kFile)), std::runtime_error);

    // Cleared before recovery, so that the simulated power cut cannot strike again.
    engine::SetCommitStepHook({});
    engine::RecoverCommit(folder.path());
    EXPECT_EQ(folder.Read("levelData.dat"), EncodeLevelData(before));
    EXPECT_EQ(saver.Load(kFile), before);
}

TEST_F(SaveControllerAbstractTest, AFileThatCannotBeWrittenGivesAReasonAndKeepsNothingHalfDone) {
    const auto reason = saver.Save(Board(1, 1), "/missing-folder/levelData.dat");

    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find("missing-folder"), std::string::npos);
    // Neither the missing folder nor a temporary file may be left behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

struct DamagedFile {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(17);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

std::vector<std::uint8_t> Truncated() {
    auto bytes = EncodeLevelData(Board(77, 2));
    // Takes off the end byte and the last eight bytes of the second cube's values, so the stream
    // breaks off inside a cube.
    bytes.resize(bytes.size() - 9);
    return bytes;
}

// A complete stream in the same format whose root, object 1, is a string. It can be read to its
// end, so it has to be refused for its type, not for broken bytes.
std::vector<std::uint8_t> StringRoot() {
    return SaveFileBytes::Bytes{}.Byte(0x00).Int32(1).Int32(-1).Int32(1).Int32(0).Byte(0x06).Int32(1).String("board")
        .Byte(0x0B).data;
}

class DamagedSave : public SaveControllerAbstractTest, public ::testing::WithParamInterface<DamagedFile> {};

// A damaged save must not be lost: it is moved to a .corrupt- name with its bytes unchanged, and
// the original name becomes free for the next save.
TEST_P(DamagedSave, LoadsAsAnEmptyBoardAndIsKeptAside) {
    folder.Write("levelData.dat", GetParam().bytes);

    EXPECT_EQ(saver.Load(kFile), LevelData{});

    EXPECT_FALSE(saver.HasSaveFile(kFile));
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) aside.push_back(entry.path().filename());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside.front().string().starts_with("levelData.dat.corrupt-")) << aside.front();
    EXPECT_EQ(folder.Read(aside.front()), GetParam().bytes);
}

// ZeroLength is a file that exists but holds nothing; unlike a missing file, it counts as damage
// and is kept aside.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSave,
                         ::testing::Values(DamagedFile{"ZeroLength", {}}, DamagedFile{"Truncated", Truncated()},
                                           DamagedFile{"AnotherRootType", StringRoot()},
                                           DamagedFile{"RandomBytes", RandomBytes(4096)}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveControllerAbstractTest, AMissingFileLoadsAsAnEmptyBoardAndDeletingItIsHarmless) {
    EXPECT_FALSE(saver.HasSaveFile(kFile));
    EXPECT_EQ(saver.Load(kFile), LevelData{});

    EXPECT_EQ(saver.DeleteSaveFile(kFile), std::nullopt);

    EXPECT_FALSE(saver.HasSaveFile(kFile));
}

TEST_F(SaveControllerAbstractTest, DeletingTheProgressLeavesAnEmptyBoardSaved) {
    ASSERT_EQ(saver.Save(Board(300, 4), kFile), std::nullopt);

    EXPECT_EQ(saver.DeleteProgress(kFile), LevelData{});

    EXPECT_EQ(saver.Load(kFile), LevelData{});
    EXPECT_EQ(saver.DeleteSaveFile(kFile), std::nullopt);
    EXPECT_FALSE(saver.HasSaveFile(kFile));
}

// A folder where the file should be: nothing can be written over it.
TEST_F(SaveControllerAbstractTest, AProgressThatCannotBeWrittenGivesNoEmptyBoard) {
    // The folder is given a child so that it is not empty and cannot simply be replaced or removed
    // as an empty one might be.
    std::filesystem::create_directories(folder / "levelData.dat" / "in the way");

    EXPECT_EQ(saver.DeleteProgress(kFile), std::nullopt);

    EXPECT_TRUE(std::filesystem::is_directory(folder / "levelData.dat" / "in the way"));
}

}  // namespace
}  // namespace Korvane
