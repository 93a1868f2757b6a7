/*
 * Drives the commit journal against real files in a temporary folder and compares what is on disk
 * afterwards with whole saves. CommitFiles applies a list of file changes, and RecoverCommit plays
 * the part of the next program start, finishing or dropping what an interrupted commit left.
 * Crashes are made by a step hook that ends a child process, and damaged journals are written by
 * hand. The hook and the per-file checks are set through free functions rather than held by the
 * fixture, so the tests put them back themselves.
 */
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

    // Both files carry the same tag, so a mix of two saves shows in the contents: "board new"
    // beside "prefs old" matches neither save.
    std::vector<engine::FileChange> Generation(const std::string& tag) const {
        return {{folder / "board", "board " + tag}, {folder / "prefs", "prefs " + tag}};
    }
    FilePair Files() const { return {folder.Read("board"), folder.Read("prefs")}; }
    // Counts direct entries only, so a subfolder counts as one whatever it holds. The empty braces
    // become the end iterator.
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
    // A rehearsal without a crash: the hook keeps the last step number, which bounds the loop
    // below. It overwrites an old save just as the loop does, so the steps are the same.
    engine::SetCommitStepHook([&](int step, std::string_view) { steps = step; });
    ASSERT_EQ(engine::CommitFiles(Generation("new")), std::nullopt);
    engine::SetCommitStepHook(nullptr);
    // Guards against a hook that is hardly called, which would leave the loop with next to nothing
    // to check.
    ASSERT_GT(steps, 10);

    bool sawNew = false;
    for (int crashAt = 1; crashAt <= steps; ++crashAt) {
        SCOPED_TRACE(crashAt);
        // Each round starts again from the old save, since the round before may have ended with
        // the new one.
        ASSERT_EQ(engine::CommitFiles(Generation("old")), std::nullopt);
        // The statement runs in a child process, so its hook never reaches this process, while the
        // files it wrote stay on the shared disk.
        EXPECT_EXIT(
            {
                engine::SetCommitStepHook([crashAt](int step, std::string_view) {
                    // _exit runs no destructors or exit handlers, much like a crash. Code 9
                    // differs from the 0 and 1 of a commit that ran to its end, so a step that is
                    // never reached fails the test.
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
        // There is one commit point: once a crash at some step yields the new save, a crash at a
        // later step must yield it too.
        EXPECT_FALSE(sawNew && old) << "a later crash point went back to the old save";
        sawNew = sawNew || fresh;
        EXPECT_EQ(Entries(), 2u);
    }
    // Without this, a recovery that rolled back at every step would pass.
    EXPECT_TRUE(sawNew);
}

TEST_F(CommitTest, ARemovalCommitsWithTheOtherFiles) {
    ASSERT_EQ(engine::CommitFiles(Generation("1")), std::nullopt);

    // A change with nullopt for its contents asks for the file to be removed.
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
    // The folder named board and the prefs file: no record or pending file is left by the refused
    // commit.
    EXPECT_EQ(Entries(), 2u);
}

// The record was the commit point: when it is damaged, the pending files it leaves, all of one
// save and sound, are that save.
TEST_F(CommitTest, ADamagedRecordFinishesTheSaveItsSoundPendingFilesMake) {
    // The state after a crash midway through the renames: board is already new, prefs still waits
    // as a pending file of generation 7, and the record is cut off, so only the pending file's
    // name can tell the generation.
    folder.Write("board", "board 1");
    folder.Write("prefs", "prefs 0");
    folder.Write("prefs.pending-7", "prefs 1");
    folder.Write(std::string(engine::kCommitRecordName), "{\"generation\": 7, ");

    engine::RecoverCommit(folder.path());

    EXPECT_EQ(Files(), FilePair("board 1", "prefs 1"));
    EXPECT_EQ(Entries(), 3u) << "the record kept aside";
}

// Every journal a hostile hand may plant: recovery never throws, never touches anything outside
// the folder, never puts a damaged file over a sound one, and keeps what it refuses aside.
TEST_F(CommitTest, AHostileRecordChangesNothingButIsKeptAside) {
    const std::string outside = (folder / "outside").string();
    const struct {
        const char* name;
        std::string record;
        std::vector<FilePair> pending;
    } cases[] = {
        {"remove not a Boolean", R"({"generation":"7","files":[{"name":"board","remove":"yes"}]})", {}},
        {"generation with a slash", R"({"generation":"x/../../outside","files":[{"name":"board"}]})", {}},
        {"generation with dots", R"({"generation":"..","files":[{"name":"board"}]})", {}},
        {"name with dots", R"({"generation":"7","files":[{"name":"..board"}]})", {{"..board.pending-7", "x"}}},
        {"damaged pending board", R"({"generation":"7","files":[{"name":"board"},{"name":"prefs"}]})",
         {{"board.pending-7", "garbage"}, {"prefs.pending-7", "prefs 1"}}},
        {"not JSON", "\xff\xfe", {{"board.pending-7", "garbage"}, {"prefs.pending-8", "prefs 1"}}},
    };
    // Gives recovery a way to tell a damaged board: "garbage" fails this check. In that case the
    // sound pending prefs must not be applied either, or the two files would come from different
    // saves.
    engine::SetCommittedFileCheck("board", [](std::string_view bytes) { return bytes.starts_with("board "); });
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Starts each case from an empty folder, so the copies counted below belong to this case
        // alone.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        folder.Write("board", "board 0");
        folder.Write("prefs", "prefs 0");
        std::filesystem::create_directories(folder / "outside");
        folder.Write("outside/board.pending-x", "board from outside");
        for (const auto& [name, contents] : hostile.pending) folder.Write(name, contents);
        folder.Write(std::string(engine::kCommitRecordName), hostile.record);

        engine::RecoverCommit(folder.path());

        EXPECT_EQ(Files(), FilePair("board 0", "prefs 0"));
        EXPECT_EQ(folder.Read("outside/board.pending-x"), "board from outside");
        EXPECT_FALSE(std::filesystem::exists(folder / std::string(engine::kCommitRecordName)));
        std::size_t aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            // The comparison gives a bool, which adds 1 for a kept-aside name and 0 for others.
            aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
        }
        // The record itself plus each pending file of the case: 1 + 2 = 3 for the damaged board, 1
        // + 0 = 1 where none was planted.
        EXPECT_EQ(aside, 1 + hostile.pending.size());
    }
    // TearDown resets only the hook, so the check is replaced here by one that accepts all
    // contents.
    engine::SetCommittedFileCheck("board", [](std::string_view) { return true; });
}

}  // namespace
