/*
 * Checks how a cube's number becomes what the player sees, and how the next number is chosen.
 * Small hand-made preset tables and spawn lists make each answer predictable, while the tests on
 * shipped assets load the real data through Resources and check the rules it must keep. The label
 * tests at the end need a scene and a virtual clock, and their labels take colours from the shared
 * Data::CubePresets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextMesh.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeSetConfig.h"
#include "game/cubes/CubeTexts.h"
#include "game/shared/Data.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
namespace {

TEST(CubeTextsTest, NumbersAreShortenedByIntegerDivision) {
    struct Case {
        int number;
        const char* text;
    };
    // The suffix changes at decimal limits but the division is by powers of 1024. So 10000 / 1024
    // = 9 gives 9k and 999999 / 1024 = 976 gives 976k, while 1000000 / 1048576 = 0 gives 0m.
    // Powers of two come out even: 524288 / 1024 = 512.
    for (const Case& c : {Case{8, "8"}, Case{8192, "8192"}, Case{9999, "9999"}, Case{10000, "9k"}, Case{16384, "16k"},
                          Case{524288, "512k"}, Case{999999, "976k"}, Case{1000000, "0m"}, Case{1048576, "1m"},
                          Case{536870912, "512m"}, Case{1000000000, "0b"}, Case{1073741824, "1b"}}) {
        EXPECT_EQ(CubeTexts::GetCubeText(c.number), c.text) << c.number;
    }
}

class CubePresetsTest : public ::testing::Test {
protected:
    // Each call makes a material of its own, so comparing pointers tells two presets of the same
    // number apart. The sprite is left unset.
    static CubePresets::Preset MakePreset(int number, int mergeInto, int rating) {
        CubePresets::Preset preset;
        preset.number = number;
        preset.mergeInto = mergeInto;
        preset.rating = rating;
        preset.cubeMaterial = std::make_shared<engine::Material>();
        preset.textColor = {0.1f, 0.2f, 0.3f, 1.0f};
        return preset;
    }
};

TEST_F(CubePresetsTest, LookupsAnswerFromTheFirstPresetOfANumber) {
    CubePresets presets;
    // The number 2 is listed twice with different values: 4 and 10 come from the first entry, and
    // 64 and 99 would betray the second.
    presets.presets = {MakePreset(2, 4, 10), MakePreset(4, 8, 20), MakePreset(2, 64, 99)};
    EXPECT_EQ(presets.GetMaterialByNumber(2), presets.presets[0].cubeMaterial);
    EXPECT_EQ(presets.GetMergeIntoByNumber(2), 4);
    EXPECT_EQ(presets.GetRatingByNumber(2), 10);
    EXPECT_EQ(presets.GetTextColorByNumber(4), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

TEST_F(CubePresetsTest, ANumberWithoutAPresetGetsTheFallbacks) {
    CubePresets presets;
    presets.presets = {MakePreset(2, 4, 10)};
    // Run first, so that the 0 steps below are the answer for a missing number and not for a table
    // that was never set up.
    presets.SetupAmountSteps();
    EXPECT_EQ(presets.GetMaterialByNumber(3), nullptr);
    EXPECT_EQ(presets.GetTextColorByNumber(3), engine::Color{1.0f});
    EXPECT_EQ(presets.GetSpriteByNumber(3), nullptr);
    EXPECT_EQ(presets.GetRatingByNumber(3), 0);
    // The fallback here is 1, unlike the 0 for the rating.
    EXPECT_EQ(presets.GetMergeIntoByNumber(3), 1);
    EXPECT_EQ(presets.GetAmountStepsByNumber(3), 0.0);
}

TEST_F(CubePresetsTest, AmountStepsGrowAsPowersOfTwoUntilTheyOverflow) {
    CubePresets presets;
    presets.presets = {MakePreset(2, 4, 0), MakePreset(4, 8, 0), MakePreset(8, 16, 0), MakePreset(2048, 4096, 0)};
    presets.SetupAmountSteps();
    // The values fit 2^(number - 1) - 1: 2^1 - 1 = 1, 2^3 - 1 = 7 and 2^7 - 1 = 127. For 2048 that
    // is about 2^2047, past the double's limit of just under 2^1024, so the result is infinity.
    EXPECT_EQ(presets.GetAmountStepsByNumber(2), 1.0);
    EXPECT_EQ(presets.GetAmountStepsByNumber(4), 7.0);
    EXPECT_EQ(presets.GetAmountStepsByNumber(8), 127.0);
    EXPECT_EQ(presets.GetAmountStepsByNumber(2048), std::numeric_limits<double>::infinity());
}

TEST_F(CubePresetsTest, APresetReadsItsColoursAndSpriteFromJson) {
    const auto preset = nlohmann::json::parse(R"({"name": "16", "number": 16, "mergeInto": 32, "rating": 7,
        "sprite": "TestCube16", "color": "#FF8000", "textColor": "#FFFFFF"})")
                            .get<CubePresets::Preset>();
    EXPECT_EQ(preset.number, 16);
    EXPECT_EQ(preset.mergeInto, 32);
    EXPECT_EQ(preset.rating, 7);
    ASSERT_NE(preset.cubeMaterial, nullptr);
    // The colour from the JSON ends up in the preset's material, while textColor is kept in the
    // preset itself.
    EXPECT_EQ(preset.cubeMaterial->color, engine::ColorFromHex(0xFF8000));
    EXPECT_EQ(preset.textColor, engine::Color{1.0f});
    ASSERT_NE(preset.sprite, nullptr);
    // The JSON only names the sprite; a later lookup of that name must give the very same one.
    EXPECT_EQ(preset.sprite, engine::Sprites::Find("TestCube16"));
}

// The shipped asset: every power of two from 2 to 2^30, each merging into the next and the last
// into itself, each in a colour of its own with an opaque label colour.
TEST_F(CubePresetsTest, TheGameAssetCoversEveryPowerOfTwoInItsOwnColour) {
    // The two string literals are joined at compile time, so the macro has to expand to a literal.
    // The root must be set before the load below.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    const auto presets = engine::Resources::Load<CubePresets>("CubePresets");
    ASSERT_NE(presets, nullptr);
    ASSERT_EQ(presets->presets.size(), 30u);
    // A set drops duplicates, so its size matches the number of presets only if no two share a
    // colour.
    std::set<std::vector<float>> colours;
    for (std::size_t i = 0; i < presets->presets.size(); ++i) {
        const CubePresets::Preset& preset = presets->presets[i];
        // Index 0 stands for 2 and index 29 for 2^30 = 1073741824.
        const int number = 1 << (i + 1);
        SCOPED_TRACE(number);
        EXPECT_EQ(preset.number, number);
        // Doubling happens only where a next preset exists; twice 2^30 would overflow a 32-bit
        // int, which is why the chain ends by merging into itself.
        EXPECT_EQ(preset.mergeInto, i + 1 < presets->presets.size() ? number * 2 : number);
        ASSERT_NE(preset.cubeMaterial, nullptr);
        const engine::Color c = preset.cubeMaterial->color;
        colours.insert({c.r, c.g, c.b});
        EXPECT_EQ(preset.textColor.a, 1.0f);
        EXPECT_NE(preset.sprite, nullptr);
    }
    EXPECT_EQ(colours.size(), presets->presets.size());
}

// CIE L*a*b* of an sRGB colour (D65), where straight-line distance follows how different two
// colours look: about 2 is just noticeable, over 25 is told apart at a glance.
glm::vec3 Lab(engine::Color c) {
    // Undoes the sRGB curve, because the weights below apply to linear light: a straight line up
    // to 0.04045, a power curve above.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    // The cube root is too steep near zero, so a straight line replaces it there. They meet at the
    // limit: 7.787 * 0.008856 + 0.1379 and the cube root of 0.008856 are both about 0.207.
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    // Dividing by the white point makes white come out as 1 in all three, which gives a lightness
    // near 100 and the other two parts near 0.
    const float fx = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float fy = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float fz = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

// The numbers a long game reaches, 2 to 2^17: no two of their cubes look alike.
TEST_F(CubePresetsTest, TheNumbersOfPlayAreTellApartByTheirColourAtAGlance) {
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    const auto presets = engine::Resources::Load<CubePresets>("CubePresets");
    ASSERT_NE(presets, nullptr);
    constexpr float kGlance = 25.0f;
    for (int a = 2; a <= (1 << 17); a *= 2) {
        // Starting at twice a compares each pair once and no colour with itself: 17 numbers make
        // 136 pairs.
        for (int b = a * 2; b <= (1 << 17); b *= 2) {
            const float distance = glm::distance(Lab(presets->GetMaterialByNumber(a)->color),
                                                 Lab(presets->GetMaterialByNumber(b)->color));
            EXPECT_GE(distance, kGlance) << a << " and " << b << " look alike";
        }
    }
}

class CubeSetConfigTest : public ::testing::Test {
protected:
    CubeSetConfigTest() {
        // The fixed seed makes the draws repeatable, and a different single number in each list
        // shows which list was used.
        engine::Random::InitState(11);
        config.cubesForSpawn = {2};
        config.cubesForSpawnMedium = {4};
        config.cubesForSpawnHard = {8};
    }
    CubeSetConfig config;
};

TEST_F(CubeSetConfigTest, TheFireCountChoosesTheList) {
    struct Case {
        int fireNumber;
        int number;
    };
    // The cases sit on both sides of the limits: 19 and 20, then 49 and 50. The last number is
    // given as 0, which is in no list, so avoiding a repeat plays no part.
    for (const Case& c : {Case{0, 2}, Case{19, 2}, Case{20, 4}, Case{49, 4}, Case{50, 8}, Case{500, 8}}) {
        EXPECT_EQ(config.GetCube(c.fireNumber, 0), c.number) << c.fireNumber;
    }
}

TEST_F(CubeSetConfigTest, ARepeatOfTheLastNumberIsAvoidedWhereTheListAllowsIt) {
    EXPECT_EQ(config.GetCube(0, 2), 2);  // nothing else to draw
    config.cubesForSpawn = {2, 4};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(config.GetCube(0, 2), 4);  // ten 2s in a row would be 1 in 1024
}

TEST_F(CubeSetConfigTest, ANumberAlreadyOnTheBoardIsPreferredInListOrder) {
    config.cubesForSpawn = {2, 4};
    // The order is that of the offered numbers: 64 is not in the spawn list, and 4 comes next and
    // wins, although the spawn list has 2 first.
    EXPECT_EQ(config.GetCubeFromNumberList(0, {64, 4, 2}), 4);
    config.cubesForSpawn = {2};
    // A fire count of 30 uses the medium list, which holds only 4, so the result cannot come from
    // cubesForSpawn.
    EXPECT_EQ(config.GetCubeFromNumberList(30, {64, 16}), 4);  // none offered: drawn for the fire count
    EXPECT_EQ(config.GetCubeFromNumberList(30, {}), 4);
}

TEST_F(CubeSetConfigTest, TheGameAssetGivesEveryListSomeNumbers) {
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    const auto sets = engine::Resources::Load<CubeSetConfig>("CubeSets/CubeSetConfig");
    ASSERT_NE(sets, nullptr);
    EXPECT_FALSE(sets->cubesForSpawn.empty());
    EXPECT_FALSE(sets->cubesForSpawnMedium.empty());
    EXPECT_FALSE(sets->cubesForSpawnHard.empty());
    EXPECT_TRUE(sets->cubesAll.empty());
}

class CubeTextsLabelsTest : public ::testing::Test {
protected:
    // Puts a table with one preset into the shared data, where SetNumber finds its colours, and
    // makes two labels, so that a change reaching just one of them would show.
    CubeTextsLabelsTest() {
        Data::CubePresets = std::make_shared<CubePresets>();
        CubePresets::Preset preset;
        preset.number = 16384;
        preset.textColor = {0.2f, 0.4f, 0.6f, 1.0f};
        Data::CubePresets->presets = {preset};
        engine::GameObject& object = scene.CreateObject("Texts");
        texts = &object.AddComponent<CubeTexts>();
        for (int i = 0; i < 2; ++i) {
            texts->texts.emplace_back(scene.CreateObject("Label", &object.transform()).AddComponent<engine::TextMesh>());
        }
    }
    void Frame() { clock.RunFrames(1, 0.1); }

    engine::Scene scene;
    CubeTexts* texts = nullptr;
    // Declared after the scene it is built from, because members are initialised in the order of
    // declaration.
    testsupport::VirtualClock clock{scene};
};

TEST_F(CubeTextsLabelsTest, EveryLabelShowsTheShortNumberInItsPresetColour) {
    texts->SetNumber(16384);
    for (const auto& label : texts->texts) {
        EXPECT_EQ(label->text, "16k");
        EXPECT_EQ(label->color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    }
    // There is no preset for 3, so the same labels must go back to white instead of keeping the
    // earlier colour.
    texts->SetNumber(3);
    EXPECT_EQ(texts->texts[0]->text, "3");
    EXPECT_EQ(texts->texts[0]->color, engine::Color{1.0f});
}

// speedHideText 5 less a duration of 1 takes 0.4 alpha per 0.1 s frame: gone on the third frame.
TEST_F(CubeTextsLabelsTest, HidingFadesEveryLabelUntilTheLastIsTransparent) {
    texts->SetNumber(16384);
    texts->HideText(1.0f);
    // HideText stores the reduced speed in the field itself: 5 - 1 = 4.
    EXPECT_FLOAT_EQ(texts->speedHideText, 4.0f);
    Frame();
    Frame();
    // Two frames take 2 * 0.4 from an alpha of 1 and leave 0.2, so the labels are still fading.
    EXPECT_NEAR(texts->texts[0]->color.a, 0.2f, 1e-5f);
    EXPECT_TRUE(texts->isHideText);
    Frame();
    EXPECT_FALSE(texts->isHideText);
    EXPECT_NEAR(texts->texts[1]->color.a, -0.2f, 1e-5f);  // not clamped
    EXPECT_FLOAT_EQ(texts->texts[1]->color.r, 0.2f);
    // With the flag cleared, one more frame must leave alpha at -0.2 and not take it on to -0.6.
    Frame();
    EXPECT_NEAR(texts->texts[1]->color.a, -0.2f, 1e-5f);
}

}  // namespace
}  // namespace Korvane
