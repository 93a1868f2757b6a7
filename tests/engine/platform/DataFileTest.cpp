/*
 * Puts different kinds of entries where a data file is expected and checks how ReadDataFile
 * classifies them: read, missing, or refused with a reason. The refusals share one parameterised
 * test, whose parameter both creates the entry and gives the expected text. KeepAside is checked
 * on a folder, with the new name taken from the message it returns.
 */
#include "engine/platform/DataFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::DataFileRead;

constexpr std::size_t kLimit = 1000;

// The name becomes the test's suffix, so it may hold only letters and digits; make creates the
// entry at a path where nothing exists yet, and reason must match exactly.
struct Hostile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
};

class HostileDataFile : public ::testing::TestWithParam<Hostile> {
protected:
    TempFolder folder;
};

// Whatever sits where a data file should be, reading it ends at once with a reason.
TEST_P(HostileDataFile, IsRefusedWithoutWaitingOrReadingIt) {
    const auto path = folder / "levelData.dat";
    GetParam().make(path);

    // The kind of entry has to be known before a plain open and read: opening a FIFO with no
    // writer blocks, and /dev/zero never ends, so a mistake here shows as a hang.
    const DataFileRead read = engine::ReadDataFile(path, kLimit);

    EXPECT_EQ(read.status, DataFileRead::Status::Refused);
    EXPECT_EQ(read.reason, GetParam().reason);
    EXPECT_TRUE(read.bytes.empty());
}

// For TooLarge, the comma expression first creates the empty file through a temporary stream,
// because resize_file needs an existing one, then yields the path.
INSTANTIATE_TEST_SUITE_P(
    Entries, HostileDataFile,
    ::testing::Values(
        Hostile{"Folder", [](const auto& path) { std::filesystem::create_directory(path); }, "is a folder"},
        Hostile{"Fifo", [](const auto& path) { ::mkfifo(path.c_str(), 0644); }, "is a FIFO"},
        Hostile{"LinkToDevZero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
                "is a symbolic link"},
        Hostile{"TooLarge", [](const auto& path) { std::filesystem::resize_file((std::ofstream(path), path), kLimit + 1); },
                "is 1001 bytes, more than the 1000 a data file may have"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DataFile, AMissingFileIsNoRefusal) {
    TempFolder folder;

    EXPECT_EQ(engine::ReadDataFile(folder / "prefs.json", kLimit).status, DataFileRead::Status::Missing);
}

TEST(DataFile, AFileUpToTheLimitIsReadWhole) {
    TempFolder folder;
    // The limit is inclusive: 1000 bytes are read, while the 1001 of the TooLarge case are
    // refused.
    folder.Write("prefs.json", std::string(kLimit, 'x'));

    const DataFileRead read = engine::ReadDataFile(folder / "prefs.json", kLimit);

    EXPECT_EQ(read.status, DataFileRead::Status::Read);
    EXPECT_EQ(read.bytes, std::string(kLimit, 'x'));
}

TEST(DataFile, AFolderIsKeptAsideLikeAFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "levelData.dat");

    const std::string where = engine::KeepAside(folder / "levelData.dat");

    EXPECT_TRUE(where.starts_with("kept aside as levelData.dat.corrupt-")) << where;
    EXPECT_FALSE(std::filesystem::exists(folder / "levelData.dat"));
    // Cutting the fixed prefix off the message leaves the new name, which shows that the folder
    // was renamed within its parent and is still a folder.
    EXPECT_TRUE(std::filesystem::is_directory(folder / where.substr(std::string("kept aside as ").size())));
}

}  // namespace
