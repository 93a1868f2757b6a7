#include "engine/platform/Prefs.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/platform/AtomicFile.h"

namespace {

using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::SetAtomicWriteBeforeRenameHook(nullptr);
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

    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    Prefs::Open(folder.path());

    EXPECT_EQ(Prefs::GetInt("Coins", 0), 120);
    EXPECT_EQ(Prefs::GetInt("CurrentIndexQueue", 7), -1);
    EXPECT_EQ(Prefs::GetInt("RecordBreakingCube", 5), 2147483647);
    EXPECT_FALSE(Prefs::HasKey("Energy"));
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json")),
              (nlohmann::json{{"Coins", 120}, {"CurrentIndexQueue", -1}, {"RecordBreakingCube", 2147483647}}));
}

TEST_F(PrefsTest, ChangesAreNotOnDiskUntilSave) {
    Prefs::Open(folder.path());
    Prefs::SetInt("Coins", 3);
    Prefs::DeleteAll();
    Prefs::SetInt("Music", 0);

    Prefs::Open(folder.path());

    EXPECT_FALSE(Prefs::HasKey("Music"));
}

TEST_F(PrefsTest, CrashBeforeRenameKeepsTheOldFileWhole) {
    Prefs::Open(folder.path());
    Prefs::SetInt("Coins", 10);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = folder.Read("prefs.json");

    Prefs::SetInt("Coins", 99);
    Prefs::SetInt("Sounds", 0);
    EXPECT_EXIT(
        {
            engine::SetAtomicWriteBeforeRenameHook([] { ::_exit(3); });
            Prefs::Save();
        },
        ::testing::ExitedWithCode(3), "");

    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.tmp"));
    EXPECT_EQ(folder.Read("prefs.json"), before);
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

    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* damaged[] = {
        "",
        "{\"Coins\": 12",
        "[1, 2]",
        "12",
        "{\"Coins\": 1.5}",
        "{\"Coins\": \"12\"}",
        "{\"Coins\": true}",
        "{\"Coins\": null}",
        "{\"Coins\": {\"a\": 1}}",
        "{\"Music\": 1, \"Coins\": 2147483648}",
        "{\"Coins\": -2147483649}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        folder.Write("prefs.json", text);

        Prefs::Open(folder.path());

        EXPECT_FALSE(Prefs::HasKey("Coins"));
        EXPECT_FALSE(Prefs::HasKey("Music"));
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
        EXPECT_EQ(folder.Read("prefs.json.corrupt"), text);
    }
}

TEST_F(PrefsTest, Int32BoundsAreNotDamage) {
    folder.Write("prefs.json", R"({"Low": -2147483648, "High": 2147483647})");

    Prefs::Open(folder.path());

    EXPECT_EQ(Prefs::GetInt("Low"), -2147483648);
    EXPECT_EQ(Prefs::GetInt("High"), 2147483647);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.corrupt"));
}

TEST_F(PrefsTest, InMemoryStoreWritesNothing) {
    Prefs::OpenInMemory();
    Prefs::SetInt("Coins", 4);

    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("Coins"), 4);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
