/*
 * Checks the integer store behind Prefs through its whole cycle: Open loads prefs.json from a
 * folder, setters and deletions change memory only, and Save commits the result. Reopening is how
 * the tests see what really reached the disk. They also separate three troubles at opening: a
 * damaged file is moved aside, a bad value loses only its key, and an unreadable file is left
 * alone. Prefs is one static store, so each test must open it before use.
 */
#include "engine/platform/Prefs.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"

namespace {

using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed. Going back to memory detaches the static store
    // from this test's folder and values.
    void TearDown() override {
        engine::SetCommitStepHook(nullptr);
        Prefs::OpenInMemory();
    }
    TempFolder folder;
};

TEST_F(PrefsTest, MissingKeysReadAsTheirDefault) {
    Prefs::Open(folder.path());

    EXPECT_FALSE(Prefs::HasKey("Music"));
    EXPECT_EQ(Prefs::GetInt("Music", 1), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentIndexQueue", -1), -1);
    EXPECT_EQ(Prefs::GetInt("Coins"), 0);
}

TEST_F(PrefsTest, SavedValuesComeBackAfterReopening) {
    Prefs::Open(folder.path());
    Prefs::SetInt("Coins", 120);
    Prefs::SetInt("CurrentIndexQueue", -1);
    Prefs::SetInt("RecordBreakingCube", 2147483647);
    Prefs::SetInt("Energy", 5);
    Prefs::DeleteKey("Energy");
    ASSERT_TRUE(Prefs::Save());

    // Drops the values held in memory, so those read after the next Open can only come from the
    // file.
    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    Prefs::Open(folder.path());

    EXPECT_EQ(Prefs::GetInt("Coins", 0), 120);
    EXPECT_EQ(Prefs::GetInt("CurrentIndexQueue", 7), -1);
    EXPECT_EQ(Prefs::GetInt("RecordBreakingCube", 5), 2147483647);
    EXPECT_FALSE(Prefs::HasKey("Energy"));
    // The deleted Energy key must be absent from the file, not stored as zero or null.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json")),
              (nlohmann::json{{"Coins", 120}, {"CurrentIndexQueue", -1}, {"RecordBreakingCube", 2147483647}}));
}

TEST_F(PrefsTest, ChangesAreNotOnDiskUntilSave) {
    Prefs::Open(folder.path());
    Prefs::SetInt("Coins", 3);
    Prefs::DeleteAll();
    Prefs::SetInt("Music", 0);

    // Opening again without a Save discards the pending changes.
    Prefs::Open(folder.path());

    EXPECT_FALSE(Prefs::HasKey("Music"));
}

// Every file of the folder that is a kept-aside copy of prefs.json.
std::vector<std::filesystem::path> CorruptCopies(const TempFolder& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) copies.push_back(entry.path());
    }
    return copies;
}

TEST_F(PrefsTest, CrashBeforeTheCommitKeepsTheOldFileWhole) {
    Prefs::Open(folder.path());
    Prefs::SetInt("Coins", 10);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = folder.Read("prefs.json");

    Prefs::SetInt("Coins", 99);
    Prefs::SetInt("Sounds", 0);
    EXPECT_EXIT(
        {
            engine::SetCommitStepHook([](int, std::string_view call) {
                // The child ends just before the record gets its final name, so the commit point
                // has not been passed. Exit code 3 sets this apart from a Save that returned.
                if (call == "rename record") ::_exit(3);
            });
            ::_exit(Prefs::Save() ? 0 : 1);
        },
        ::testing::ExitedWithCode(3), "");

    EXPECT_EQ(folder.Read("prefs.json"), before);
    // The next start clears what the crash left half done.
    engine::RecoverCommit(folder.path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // This process still holds Coins as 99, because only the child tried to save. Opening again
    // replaces that with the 10 on disk.
    Prefs::Open(folder.path());
    EXPECT_EQ(Prefs::GetInt("Coins", 0), 10);
    EXPECT_FALSE(Prefs::HasKey("Sounds"));
    // The next save replaces the stale temporary file left by the crash.
    Prefs::SetInt("Coins", 11);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(folder.path());
    EXPECT_EQ(Prefs::GetInt("Coins", 0), 11);
}

TEST_F(PrefsTest, SaveThatCannotWriteReportsFailure) {
    Prefs::Open(folder / "missing");
    Prefs::SetInt("Coins", 1);

    // Save reports the failure and does not create the folder to get round it.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An empty file, a truncated object, and two texts that are valid JSON but not an object: all
    // count as damage to the whole file.
    const char* damaged[] = {
        "",
        "{\"Coins\": 12",
        "[1, 2]",
        "12",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Clears the copy made in the round before, so that exactly one is expected below. The
        // list is complete before the first removal, so no folder is changed while being iterated.
        for (const auto& copy : CorruptCopies(folder)) std::filesystem::remove(copy);
        folder.Write("prefs.json", text);

        Prefs::Open(folder.path());

        EXPECT_TRUE(Prefs::OpenedDamaged());
        EXPECT_FALSE(Prefs::HasKey("Coins"));
        EXPECT_FALSE(Prefs::HasKey("Music"));
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
        const auto copies = CorruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        // The copy must hold the damaged text byte for byte, so that nothing is lost for a later
        // repair by hand.
        EXPECT_EQ(folder.Read(copies.front().filename()), text);
    }
}

// A hand-edited file keeps every sound value: one odd value costs its key only.
TEST_F(PrefsTest, AValueThatIsNoIntegerCostsItsKeyNotTheFile) {
    // Includes the values just past both ends of int32 and one too large even for a float. By
    // contrast, the Record value 2390.0 has a fraction part of zero and is read as 2390.
    const char* odd[] = {"1.5", "\"12\"", "true", "null", "{\"a\": 1}", "2147483648", "-2147483649", "1e39"};
    for (const char* value : odd) {
        SCOPED_TRACE(value);
        folder.Write("prefs.json", std::string("{\"Music\": 1, \"Coins\": ") + value + ", \"Record\": 2390.0}");

        Prefs::Open(folder.path());

        EXPECT_FALSE(Prefs::OpenedDamaged());
        EXPECT_FALSE(Prefs::HasKey("Coins"));
        EXPECT_EQ(Prefs::GetInt("Music"), 1);
        EXPECT_EQ(Prefs::GetInt("Record"), 2390);
        EXPECT_TRUE(CorruptCopies(folder).empty());
    }
}

// A read error is no damage: the file stays as it is, and this run never writes over it.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftAsItIsAndNotSavedOver) {
    folder.Write("prefs.json", "{\"Coins\": 390}");
    engine::SetReadFault("prefs.json", EIO);
    Prefs::Open(folder.path());
    // Only Open meets the read error. With the fault cleared, the file stays unchanged below
    // because the store remembers the failed read, not because the error is still in force.
    engine::SetReadFault("", 0);
    Prefs::SetInt("Coins", 1);

    // Save reports success although it writes nothing, so callers cannot tell from its result that
    // Coins stayed at 390; OpenedDamaged is what tells them.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::OpenedDamaged());
    EXPECT_EQ(folder.Read("prefs.json"), "{\"Coins\": 390}");
    EXPECT_TRUE(CorruptCopies(folder).empty());
}

// The oldest copy may be the last from before a fault that now repeats at every start.
TEST_F(PrefsTest, TheOldestAndTheNewestDamagedFilesAreKept) {
    for (int i = 0; i < 5; ++i) {
        folder.Write("prefs.json", "damaged " + std::to_string(i));
        Prefs::Open(folder.path());
    }

    std::vector<std::string> kept;
    for (const auto& copy : CorruptCopies(folder)) kept.push_back(folder.Read(copy.filename()));
    std::ranges::sort(kept);
    // Five damaged files leave four copies: the first and the three newest, so "damaged 1" is the
    // one dropped. Sorting is needed because a directory is listed in no fixed order.
    EXPECT_EQ(kept, (std::vector<std::string>{"damaged 0", "damaged 2", "damaged 3", "damaged 4"}));
}

TEST_F(PrefsTest, AMissingFileIsNotDamage) {
    Prefs::Open(folder.path());

    // A first start has no file yet and must not be reported as damage.
    EXPECT_FALSE(Prefs::OpenedDamaged());
}

TEST_F(PrefsTest, Int32BoundsAreNotDamage) {
    folder.Write("prefs.json", R"({"Low": -2147483648, "High": 2147483647})");

    Prefs::Open(folder.path());

    // Both ends of the int32 range are accepted; the values one step further cost their key in the
    // odd-value test.
    EXPECT_EQ(Prefs::GetInt("Low"), -2147483648);
    EXPECT_EQ(Prefs::GetInt("High"), 2147483647);
    EXPECT_TRUE(CorruptCopies(folder).empty());
}

TEST_F(PrefsTest, InMemoryStoreWritesNothing) {
    Prefs::OpenInMemory();
    Prefs::SetInt("Coins", 4);

    // With no folder behind the store, Save still succeeds, so callers need no special case.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("Coins"), 4);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
