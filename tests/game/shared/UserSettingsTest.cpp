/*
 * Checks how the player's settings travel between their flags in memory and the integer key store:
 * loading, saving, first-start detection and reset. The store is shared by the whole process, so
 * the fixture opens it in memory before each test. Flags are stored as 1 or 0, and a missing key
 * loads as that setting's default.
 */
#include "game/shared/UserSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace Korvane {
namespace {

using engine::Prefs;

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::OpenInMemory(); }
    // Capture is global to the log, so it is switched off here even when a test stops early.
    void TearDown() override { engine::Log::SetCapture(false); }

    UserSettings settings;
};

TEST_F(UserSettingsTest, AnEmptyStoreLoadsTheDefaultsOfTheKeyTable) {
    // Each flag starts opposite to its expected default, so one that Load skipped would fail.
    settings.IsMusic = settings.IsSounds = settings.IsVibra = settings.IsTutorial = settings.UseCustomQueue = false;
    settings.IsRateUsWasMade = true;

    settings.Load();

    EXPECT_TRUE(settings.IsMusic);
    EXPECT_TRUE(settings.IsSounds);
    EXPECT_TRUE(settings.IsVibra);
    EXPECT_TRUE(settings.IsTutorial);
    EXPECT_TRUE(settings.UseCustomQueue);
    EXPECT_FALSE(settings.IsRateUsWasMade);
}

TEST_F(UserSettingsTest, OnlyAStoredOneReadsAsTrue) {
    Prefs::SetInt("Music", 0);
    // 2 and -1 show that the test is for exactly 1, not for any nonzero value.
    Prefs::SetInt("Sounds", 2);
    Prefs::SetInt("Vibra", -1);
    Prefs::SetInt("Tutorial", 1);
    Prefs::SetInt("UseCustomQueue", 0);
    Prefs::SetInt("RateUsWasMade", 1);

    settings.Load();

    EXPECT_FALSE(settings.IsMusic);
    EXPECT_FALSE(settings.IsSounds);
    EXPECT_FALSE(settings.IsVibra);
    EXPECT_TRUE(settings.IsTutorial);
    EXPECT_FALSE(settings.UseCustomQueue);
    EXPECT_TRUE(settings.IsRateUsWasMade);
}

TEST_F(UserSettingsTest, SaveWritesTheSixUserSettingsAsOneOrZero) {
    settings.IsMusic = false;
    settings.IsVibra = false;
    settings.IsRateUsWasMade = true;

    settings.Save();

    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Sounds", -1), 1);
    EXPECT_EQ(Prefs::GetInt("Vibra", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Tutorial", -1), 1);
    EXPECT_EQ(Prefs::GetInt("UseCustomQueue", -1), 1);
    EXPECT_EQ(Prefs::GetInt("RateUsWasMade", -1), 1);
}

TEST_F(UserSettingsTest, AFirstStartIsAStoreWithoutTheMusicKey) {
    // Other keys, even a session count, do not make the store count as used.
    for (const char* key : {"Sounds", "Vibra", "Tutorial", "UseCustomQueue", "Coins", "CountSessions"}) {
        Prefs::SetInt(key, 1);
    }
    EXPECT_TRUE(settings.IsFirstStart());

    // Stored as 0 on purpose: the key's presence decides, not its value.
    Prefs::SetInt("Music", 0);
    EXPECT_FALSE(settings.IsFirstStart());
}

TEST_F(UserSettingsTest, ResetDataForgetsTheStoredSettingsButTheQueueSwitch) {
    // Saved as false, so that what the reset restores differs from what it leaves alone.
    settings.IsMusic = false;
    settings.IsTutorial = false;
    settings.UseCustomQueue = false;
    settings.Save();
    // Started after Save, so the exact comparison at the end sees only what the reset logs.
    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();

    settings.ResetData();

    for (const char* key : {"Music", "Sounds", "Vibra", "Tutorial", "RateUsWasMade"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // Store and memory part here: the queue switch stays 0 in the store while its flag returns to
    // true, and the music key is gone while its flag stays false. A Load after this would turn
    // both around.
    EXPECT_EQ(Prefs::GetInt("UseCustomQueue", -1), 0);
    EXPECT_TRUE(settings.IsTutorial);
    EXPECT_TRUE(settings.UseCustomQueue);
    EXPECT_FALSE(settings.IsMusic);
    EXPECT_TRUE(settings.IsFirstStart());
    EXPECT_EQ(engine::Log::Captured(), "GameSettings reset complete\n");
}

}  // namespace
}  // namespace Korvane
