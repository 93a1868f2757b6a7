/*
 * Checks how the game settings are stored, reset, turned into a reward and read from JSON. The
 * fixture tests work on an in-memory preference store: they set fields or keys, call Load, Save or
 * ResetData, and compare the other side. The reward tests set the factor bounds before the call
 * that computes the reward. The asset tests leave preferences aside and parse settings from the
 * resource file or from small JSON objects.
 */
#include "game/shared/GameSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"

namespace Korvane {
namespace {

using engine::Prefs;

class GameSettingsTest : public ::testing::Test {
protected:
    // A store in memory for each test keeps the keys of one test out of the next, which the
    // first-start checks depend on.
    void SetUp() override { Prefs::OpenInMemory(); }
    void TearDown() override { engine::Log::SetCapture(false); }

    GameSettings settings;
};

TEST_F(GameSettingsTest, AnEmptyStoreLoadsTheDefaultsOfTheKeyTable) {
    // Each field starts at the opposite of its expected default, so a Load that left one alone
    // would fail.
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

TEST_F(GameSettingsTest, OnlyAStoredOneReadsAsTrue) {
    Prefs::SetInt("Music", 0);
    // 2 and -1 are nonzero yet must read as false: a stored value counts as true when it equals 1,
    // not when it converts to true.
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

TEST_F(GameSettingsTest, SaveWritesTheSixUserSettingsAsOneOrZero) {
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

TEST_F(GameSettingsTest, AFirstStartIsAStoreWithoutTheMusicKey) {
    for (const char* key : {"Sounds", "Vibra", "Tutorial", "UseCustomQueue", "Coins", "CountSessions"}) {
        Prefs::SetInt(key, 1);
    }
    EXPECT_TRUE(settings.IsFirstStart());

    // A stored 0 still ends the first start, since the presence of the key counts and not its
    // value.
    Prefs::SetInt("Music", 0);
    EXPECT_FALSE(settings.IsFirstStart());
}

TEST_F(GameSettingsTest, ResetDataForgetsTheStoredSettingsButTheQueueSwitch) {
    settings.IsMusic = false;
    settings.IsTutorial = false;
    settings.UseCustomQueue = false;
    settings.Save();
    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();

    settings.ResetData();

    for (const char* key : {"Music", "Sounds", "Vibra", "Tutorial", "RateUsWasMade"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // The stored switch stays 0 while the field goes back to true, so a later Load would turn it
    // off again.
    EXPECT_EQ(Prefs::GetInt("UseCustomQueue", -1), 0);
    EXPECT_TRUE(settings.IsTutorial);
    EXPECT_TRUE(settings.UseCustomQueue);
    EXPECT_FALSE(settings.IsMusic);
    EXPECT_TRUE(settings.IsFirstStart());
    EXPECT_EQ(engine::Log::Captured(), "GameSettings reset complete\n");
}

struct RewardCase {
    const char* name;
    int numberCube;
    int minReward;
    int maxReward;
    bool isNewRecord;
    int reward;
};

class BigCubeReward : public GameSettingsTest, public ::testing::WithParamInterface<RewardCase> {};

// The reward is numberCube * factor / 10 with the fraction dropped. The call also clears the
// record flag, so one record raises one reward.
TEST_P(BigCubeReward, IsTheTenthOfTheCubeTimesTheFactorTruncated) {
    const RewardCase& c = GetParam();
    settings.minRewardForBigCube = c.minReward;
    settings.maxRewardForBigCube = c.maxReward;
    settings.isNewRecord = c.isNewRecord;

    settings.SetRewardForBigCube(c.numberCube);

    EXPECT_EQ(settings.RewardForBigCube, c.reward);
    EXPECT_FALSE(settings.isNewRecord);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigCubeReward,
                         ::testing::Values(RewardCase{"NewRecordTakesTheUpperBound", 16, 50, 100, true, 160},
                                           RewardCase{"HalvesAreDropped", 5, 99, 100, false, 49},
                                           RewardCase{"OnlyFactorDrawnIsTheLowerBound", 20, 70, 71, false, 140}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSettingsTest, WithoutARecordTheFactorStaysBelowTheUpperBound) {
    settings.minRewardForBigCube = 50;
    settings.maxRewardForBigCube = 53;
    engine::Random::InitState(7);
    bool sawLowest = false;
    for (int i = 0; i < 200; ++i) {
        // A cube of 10 makes the reward equal to the factor, so bounds of 50 and 53 must give 50,
        // 51 or 52. The fixed seed makes the 200 draws repeatable.
        settings.SetRewardForBigCube(10);
        EXPECT_GE(settings.RewardForBigCube, 50);
        EXPECT_LE(settings.RewardForBigCube, 52);
        sawLowest = sawLowest || settings.RewardForBigCube == 50;
    }
    EXPECT_TRUE(sawLowest);
}

TEST(GameSettingsAsset, TheDesignedAssetNamesItsEffectsByTemplate) {
    for (const char* name : {"MergeEffect", "MergeEffectBig", "BoxOpenEffect", "AdditionalMergeEffectEmoji",
                             "CollapsingCube"}) {
        // The asset refers to prefabs by name, so the names are registered before the load. Empty
        // builders are enough, as the test compares addresses and creates no objects from them.
        engine::Prefab::Register({name, [](engine::GameObject&) {}});
    }
    const auto previousRoot = engine::Resources::root();
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");

    const auto settings = engine::Resources::Load<GameSettings>("GameSettings");

    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->minCubeForRecord, 10);
    EXPECT_EQ(settings->cubePosZOffsetRange, engine::Vector2(1.1f, 10.5f));
    ASSERT_EQ(settings->mergeEffectTemplates.size(), 2u);
    EXPECT_EQ(settings->mergeEffectTemplates[1], engine::Prefab::Find("MergeEffectBig"));
    EXPECT_EQ(&settings->GetBoxOpenEffectTemplate(), engine::Prefab::Find("BoxOpenEffect"));
    EXPECT_EQ(&settings->GetAdditionalMergeEffect(), engine::Prefab::Find("AdditionalMergeEffectEmoji"));
    EXPECT_EQ(settings->collapsingCubeTemplate.prefab, engine::Prefab::Find("CollapsingCube"));
    engine::Resources::SetRoot(previousRoot);
}

TEST(GameSettingsAsset, LeftOutFieldsKeepTheValuesOfANewAsset) {
    GameSettings settings = nlohmann::json{{"type", "GameSettings"}, {"numberOfCubesToAdd", 20}}.get<GameSettings>();

    EXPECT_EQ(settings.numberOfCubesToAdd, 20);
    EXPECT_EQ(settings.maxCoinsMultiplier, 20);
    EXPECT_FLOAT_EQ(settings.delayAddCubes, 0.02f);
    EXPECT_FLOAT_EQ(settings.jumpForceSettings.directioZ, 5000.0f);
    EXPECT_EQ(settings.catchedCubePosOffset, engine::Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_TRUE(settings.mergeEffectTemplates.empty());
}

TEST(GameSettingsAsset, TheMergeJumpIsReadFieldByField) {
    const nlohmann::json json{{"type", "GameSettings"}, {"mergeJump", {{"up", 300}, {"forwardMax", 90}}}};

    // up and forwardMax come from the JSON while the other three keep their defaults, so a partial
    // nested object does not wipe the rest.
    const RandomJumpSettings jump = json.get<GameSettings>().mergeJump;

    EXPECT_FLOAT_EQ(jump.up, 300.0f);
    EXPECT_FLOAT_EQ(jump.forwardMax, 90.0f);
    EXPECT_FLOAT_EQ(jump.forwardMin, 60.0f);
    EXPECT_FLOAT_EQ(jump.side, 30.0f);
    EXPECT_FLOAT_EQ(jump.spin, 60.0f);
}

}  // namespace
}  // namespace Korvane
