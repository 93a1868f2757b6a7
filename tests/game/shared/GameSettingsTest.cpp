/*
 * Checks how the game's tuning is read from JSON, both from the shipped asset and from small
 * objects built in place. The shipped asset goes through the resource loader and has its effect
 * names turned into registered templates. The in-place objects show that a field left out keeps
 * its default, at the top level and inside nested groups, and that a value of the wrong type
 * throws.
 */
#include "game/shared/GameSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Resources.h"

namespace Korvane {
namespace {

TEST(GameSettingsAsset, TheDesignedAssetNamesItsEffectsByTemplate) {
    // Registered before the load, so the names in the asset have templates to resolve to. The
    // builders are empty because only the identity of each template is compared.
    for (const char* name : {"MergeEffect", "MergeEffectBig", "BoxOpenEffect", "AdditionalMergeEffectEmoji",
                             "CollapsingCube"}) {
        engine::Prefab::Register({name, [](engine::GameObject&) {}});
    }
    // Kept for the last line, which gives the tests that follow in this process the root they had.
    const auto previousRoot = engine::Resources::root();
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");

    const auto settings = engine::Resources::Load<GameSettings>("GameSettings");

    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->minCubeForRecord, 10);
    // An absent range is a state of its own, different from a range of zeros.
    EXPECT_FALSE(settings->cubePosZOffsetRange.has_value()) << "the board's own carry box";
    // Must stop the test on a wrong size, since the next line indexes element 1.
    ASSERT_EQ(settings->mergeEffectTemplates.size(), 2u);
    EXPECT_EQ(settings->mergeEffectTemplates[1], engine::Prefab::Find("MergeEffectBig"));
    // Comparing addresses proves the getter returns the registered template itself and not a copy.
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
    // Names two of the five jump fields checked below; a nested object that is present must not
    // clear its other three.
    const nlohmann::json json{{"type", "GameSettings"}, {"mergeJump", {{"up", 300}, {"forwardMax", 90}}}};

    const RandomJumpSettings jump = json.get<GameSettings>().mergeJump;

    EXPECT_FLOAT_EQ(jump.up, 300.0f);
    EXPECT_FLOAT_EQ(jump.forwardMax, 90.0f);
    EXPECT_FLOAT_EQ(jump.forwardMin, 60.0f);
    EXPECT_FLOAT_EQ(jump.side, 30.0f);
    EXPECT_FLOAT_EQ(jump.spin, 60.0f);
}

TEST(GameSettingsAsset, TheCubesMotionIsReadFieldByFieldAndChecked) {
    const nlohmann::json json{{"type", "GameSettings"}, {"cubeMotion", {{"popInScale", 2}, {"playerChainSeconds", 3.5}}}};

    const CubeMotion motion = json.get<GameSettings>().cubeMotion;

    EXPECT_FLOAT_EQ(motion.popInScale, 2.0f);
    EXPECT_FLOAT_EQ(motion.playerChainSeconds, 3.5f);
    // Compared with a fresh CubeMotion and not with a number, so retuning these defaults does not
    // break the test.
    EXPECT_FLOAT_EQ(motion.popInSeconds, CubeMotion{}.popInSeconds);
    EXPECT_FLOAT_EQ(motion.mergeFlashShare, CubeMotion{}.mergeFlashShare);
    // The extra parentheses are needed: the preprocessor would split the macro's argument at the
    // commas inside the braces.
    EXPECT_THROW((nlohmann::json{{"cubeMotion", {{"shotSpin", "fast"}}}}.get<GameSettings>()), std::out_of_range);
}

}  // namespace
}  // namespace Korvane
