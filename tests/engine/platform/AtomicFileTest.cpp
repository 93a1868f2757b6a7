#include "engine/platform/AtomicFile.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace {

using FilePair = std::pair<std::string, std::string>;

class CommitTest : public ::testing::Test {
protected:
    void TearDown() override { engine::SetCommitStepHook(nullptr); }

    std::vector<engine::FileChange> Generation(const std::string& tag) const {
        return {{folder / "board", "board " + tag}, {folder / "prefs", "prefs " + tag}};
    }
    FilePair Files() const { return {folder.Read("board"), folder.Read("prefs")}; }
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), {})); }

    TempFolder folder;
};

TEST_F(CommitTest, CommitsEveryFileAndLeavesNothingElse) {
    ASSERT_EQ(engine::CommitFiles(Generation("1")), std::nullopt);

    EXPECT_EQ(Files(), FilePair("board 1", "prefs 1"));
    EXPECT_EQ(Entries(), 2u);
}

// The journal's promise: a crash before any step of a commit leaves, once the next start has
// recovered, both files of the old save or both of the new one, and nothing half done.
TEST_F(CommitTest, ACrashBeforeAnyStepLeavesBothFilesOfOneSave) {
    ASSERT_EQ(engine::CommitFiles(Generation("old")), std::nullopt);
    int steps = 0;
    engine::SetCommitStepHook([&](int step, std::string_view) { steps = step; });
    ASSERT_EQ(engine::CommitFiles(Generation("new")), std::nullopt);
    engine::SetCommitStepHook(nullptr);
    ASSERT_GT(steps, 10);

    bool sawNew = false;
    for (int crashAt = 1; crashAt <= steps; ++crashAt) {
        SCOPED_TRACE(crashAt);
        ASSERT_EQ(engine::CommitFiles(Generation("old")), std::nullopt);
        EXPECT_EXIT(
            {
                engine::SetCommitStepHook([crashAt](int step, std::string_view) {
                    if (step == crashAt) ::_exit(9);
                });
                ::_exit(engine::CommitFiles(Generation("new")) ? 1 : 0);
            },
            ::testing::ExitedWithCode(9), "");

        engine::RecoverCommit(folder.path());

        const auto files = Files();
        const bool old = files == FilePair("board old", "prefs old");
        const bool fresh = files == FilePair("board new", "prefs new");
        EXPECT_TRUE(old || fresh) << files.first << " / " << files.second;
        EXPECT_FALSE(sawNew && old) << "a later crash point went back to the old save";
        sawNew = sawNew || fresh;
        EXPECT_EQ(Entries(), 2u);
    }
    EXPECT_TRUE(sawNew);
}

TEST_F(CommitTest, ARemovalCommitsWithTheOtherFiles) {
    ASSERT_EQ(engine::CommitFiles(Generation("1")), std::nullopt);

    ASSERT_EQ(engine::CommitFiles({{folder / "board", std::nullopt}, {folder / "prefs", "prefs 2"}}), std::nullopt);

    EXPECT_FALSE(std::filesystem::exists(folder / "board"));
    EXPECT_EQ(folder.Read("prefs"), "prefs 2");
}

// A folder where a file should go could not be replaced after the commit point: it is refused
// before it, and nothing changes.
TEST_F(CommitTest, ATargetThatIsAFolderIsRefusedBeforeAnythingChanges) {
    folder.Write("prefs", "prefs 0");
    std::filesystem::create_directory(folder / "board");

    const auto error = engine::CommitFiles(Generation("1"));

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("board"), std::string::npos);
    EXPECT_EQ(folder.Read("prefs"), "prefs 0");
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(CommitTest, ADamagedRecordUndoesTheSaveItNamed) {
    folder.Write("prefs", "prefs 0");
    folder.Write("prefs.pending-7", "prefs 1");
    folder.Write(std::string(engine::kCommitRecordName), "{\"generation\": 7, ");

    engine::RecoverCommit(folder.path());

    EXPECT_EQ(folder.Read("prefs"), "prefs 0");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.pending-7"));
    EXPECT_FALSE(std::filesystem::exists(folder / std::string(engine::kCommitRecordName)));
}

}  // namespace
