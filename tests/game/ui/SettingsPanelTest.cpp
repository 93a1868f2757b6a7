#include "game/ui/SettingsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundNames.h"
#include "game/scene/SettingsPanelBuilder.h"
#include "game/scene/UiKit.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

using Pellimor::SoundNames;

class SettingsPanelTest : public testing::EconomyScene {
protected:
    void Build() {
        engine::Scene::BuildScope build(scene);
        engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
        panel = &BuildSettingsPanel(UiKit::Fill(scene, canvas.transform(), "Hud").transform());
    }
    // The panel is in place once its slide has played.
    void Open() {
        Tap(Element("SettingsButton"));
        Run(0.6);
    }
    const engine::RectTransform& Element(std::string_view name) const {
        return *scene.Find(name)->GetComponent<engine::RectTransform>();
    }
    const engine::RectTransform& SwitchOf(std::string_view row) const {
        return *scene.Find(row)->transform().Find("Switch")->GetComponent<engine::RectTransform>();
    }

    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, ASecondTapWithinHalfASecondIsIgnored) {
    Build();
    Tap(Element("SettingsButton"));
    Run(0.2);
    Tap(Element("SettingsButton"));

    EXPECT_TRUE(panel->isActive);
    EXPECT_EQ(Playing(SoundNames::open_menu), 1);
    EXPECT_EQ(Playing(SoundNames::close_menu), 0);

    Run(0.3);
    Tap(Element("SettingsButton"));
    EXPECT_FALSE(panel->isActive);
    EXPECT_EQ(Playing(SoundNames::close_menu), 1);
    Run(0.5);
    EXPECT_EQ(panel->anim->currentState(), "Hidden");
}

TEST_F(SettingsPanelTest, TheSlideBringsThePanelOnScreenAndTakesItOff) {
    Build();
    RunFrames(1);
    const auto onScreen = [&] { return Element("SettingsPanel").screenRect().max().x <= 1080.0f; };
    EXPECT_FALSE(onScreen());
    Open();
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(panel->anim->currentState(), "Shown");
}

TEST_F(SettingsPanelTest, CloseOnAClosedPanelPlaysNoSound) {
    Build();
    RunFrames(1);
    panel->Close();
    RunFrames(1);
    EXPECT_FALSE(panel->isActive);
    EXPECT_EQ(Playing(SoundNames::close_menu), 0);
    EXPECT_EQ(panel->anim->currentState(), "Hidden");
}

struct SwitchRow {
    const char* row;
    const char* key;
    bool GameSettings::*setting;
    engine::Ref<engine::Image> SettingsPanel::*mark;
};

class SettingsSwitches : public SettingsPanelTest, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(SettingsSwitches, APressFlipsTheSettingStoresItAtOnceAndMovesTheMark) {
    const SwitchRow& row = GetParam();
    testing::TempDataFolder folder;
    engine::Prefs::Open(folder.path());
    Build();
    RunFrames(1);
    EXPECT_TRUE((*panel.*row.mark)->enabled()) << "on by default";
    Open();

    Tap(SwitchOf(row.row));
    engine::Prefs::Open(folder.path());  // what a crash right now would leave behind
    EXPECT_FALSE(Data::GameSettings.get()->*row.setting);
    EXPECT_FALSE((*panel.*row.mark)->enabled());
    EXPECT_EQ(engine::Prefs::GetInt(row.key, -1), 0);
    GameSettings stored;
    stored.Load();
    EXPECT_FALSE(stored.*row.setting);

    Tap(SwitchOf(row.row));  // switches have no touch guard
    EXPECT_TRUE(Data::GameSettings.get()->*row.setting);
    EXPECT_TRUE((*panel.*row.mark)->enabled());
    EXPECT_EQ(engine::Prefs::GetInt(row.key, -1), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsSwitches,
                         ::testing::Values(SwitchRow{"Music", "Music", &GameSettings::IsMusic, &SettingsPanel::imageMusic},
                                           SwitchRow{"Sounds", "Sounds", &GameSettings::IsSounds, &SettingsPanel::imageSounds},
                                           SwitchRow{"Vibration", "Vibra", &GameSettings::IsVibra, &SettingsPanel::imageVibra}),
                         [](const auto& param) { return std::string(param.param.key); });

TEST_F(SettingsPanelTest, TheMusicStartsAtTheFirstFrameAndStopsWhenSwitchedOff) {
    Build();
    RunFrames(1);
    EXPECT_EQ(Playing(SoundNames::background_music), 1);
    Open();
    Tap(SwitchOf("Music"));
    EXPECT_EQ(Playing(SoundNames::background_music), 0);
}

TEST_F(SettingsPanelTest, WithSoundsOffSwitchingMusicOnShowsTheMarkButPlaysNothing) {
    Data::GameSettings->IsSounds = false;
    Data::GameSettings->IsMusic = false;
    Build();
    RunFrames(1);
    EXPECT_FALSE(panel->imageMusic->enabled());
    EXPECT_FALSE(panel->imageSounds->enabled());
    Open();

    Tap(SwitchOf("Music"));
    EXPECT_TRUE(panel->imageMusic->enabled());
    EXPECT_EQ(Playing(SoundNames::background_music), 0);
}

}  // namespace
}  // namespace Korvane
