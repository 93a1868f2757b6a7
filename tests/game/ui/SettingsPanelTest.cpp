/*
 * Exercises the settings panel: opening and closing with its pause, the slide, the reset question,
 * the switches and the music they control. The gear button toggles the panel and ignores a second
 * tap that follows too soon, so tests wait out the slide before going on. A switch writes to
 * Data::UserSettings, to the stored prefs and to its mark on the panel in one press. The panel
 * lifts only a pause it set itself.
 */
#include "game/ui/SettingsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundNames.h"
#include "game/scene/SettingsPanelBuilder.h"
#include "game/scene/UiKit.h"
#include "game/flow/GameController.h"
#include "game/shared/Data.h"
#include "game/shared/UserSettings.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

using Pellimor::SoundNames;

class SettingsPanelTest : public testing::EconomyScene {
protected:
    // Building is a separate call and not done in a constructor, because some tests must first
    // open a prefs folder or change the user settings that the panel shows from the start.
    void Build() {
        {
            engine::Scene::BuildScope build(scene);
            MakeGame();
            engine::GameObject& canvas = UiKit::Canvas(scene, "Canvas", 0);
            panel = &BuildSettingsPanel(UiKit::Fill(scene, canvas.transform(), "Hud").transform());
            // Stands in for the real reset, so the tests can count confirmed resets without wiping
            // anything.
            panel->resetProgress = [this] { ++resets; };
        }
        GameController::SetGameState(TypeGameState::Run);
    }
    bool Paused() const { return GameController::GameState() == TypeGameState::Pause; }
    bool Asking() const { return panel->resetQuestion->activeSelf(); }
    const engine::RectTransform& Answer(std::string_view name) const {
        return *panel->resetQuestion->transform().Find("Card")->Find(name)->GetComponent<engine::RectTransform>();
    }
    // The panel is in place once its slide has played.
    void Open() {
        // The 0.6 s outlast both the slide and the half second in which the button ignores a
        // further tap, so a test may tap it again right after Open.
        Tap(Element("SettingsButton"));
        Run(0.6);
    }
    const engine::RectTransform& Element(std::string_view name) const {
        return *scene.Find(name)->GetComponent<engine::RectTransform>();
    }
    // The rows each hold a child called "Switch", so the search goes through the row; a search of
    // the whole scene could not tell them apart.
    const engine::RectTransform& SwitchOf(std::string_view row) const {
        return *scene.Find(row)->transform().Find("Switch")->GetComponent<engine::RectTransform>();
    }

    SettingsPanel* panel = nullptr;
    int resets = 0;
};

TEST_F(SettingsPanelTest, TheOpenPanelPausesTheBoardAndATapBesideItClosesItAndResumes) {
    Build();
    RunFrames(1);
    Open();
    EXPECT_TRUE(Paused());

    input.Tap({80.0f, 300.0f});  // the board, far from the panel
    RunUntilInputDone();
    EXPECT_FALSE(panel->isActive);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(panel->closeArea->activeSelf());
}

TEST_F(SettingsPanelTest, APanelOpenedOverABoardPausedByOthersLeavesTheResumeToThem) {
    Build();
    RunFrames(1);
    // The pause is there before the panel opens. Closing the panel must leave it in place, or the
    // board would run on behind whatever set it.
    GameController::SetGameState(TypeGameState::Pause);  // a tutorial card, say
    Open();
    Tap(Element("SettingsButton"));
    EXPECT_FALSE(panel->isActive);
    EXPECT_TRUE(Paused());
}

TEST_F(SettingsPanelTest, ResetAsksFirstAndOnlyAYesWipesTheProgress) {
    Build();
    RunFrames(1);
    Open();
    const struct {
        const char* answer;
        int resets;
        // The order matters: "No" and the veil leave the panel open, so ResetButton can be tapped
        // again in the next round. "Yes" closes the panel and has to come last.
        bool panelOpen;
    } answers[] = {{"No", 0, true}, {"Veil", 0, true}, {"Yes", 1, false}};
    for (const auto& a : answers) {
        Tap(Element("ResetButton"));
        EXPECT_TRUE(Asking());
        // Asking alone must not reset anything. This also holds in the last round, as the two
        // refusals before it added nothing.
        EXPECT_EQ(resets, 0);
        // The veil is not one of the buttons on the question's card, so it is tapped by position,
        // at a point away from the card.
        if (std::string_view(a.answer) == "Veil") {
            input.Tap({80.0f, 300.0f});
            RunUntilInputDone();
        } else {
            Tap(Answer(a.answer));
        }
        EXPECT_FALSE(Asking()) << a.answer;
        EXPECT_EQ(resets, a.resets) << a.answer;
        EXPECT_EQ(panel->isActive, a.panelOpen) << a.answer;
    }
    EXPECT_FALSE(Paused());
}

TEST_F(SettingsPanelTest, ASecondTapWithinHalfASecondIsIgnored) {
    Build();
    Tap(Element("SettingsButton"));
    Run(0.2);
    Tap(Element("SettingsButton"));

    EXPECT_TRUE(panel->isActive);
    EXPECT_EQ(Playing(SoundNames::open_menu), 1);
    EXPECT_EQ(Playing(SoundNames::close_menu), 0);

    // This tap comes half a second after the opening one but only about 0.3 s after the ignored
    // one. It must count, so an ignored tap may not start the wait again.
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
    // The screen is 1080 units wide here and the panel waits beyond its right edge, so it is fully
    // in once its own right edge is at 1080 or less.
    const auto onScreen = [&] { return Element("SettingsPanel").screenRect().max().x <= 1080.0f; };
    EXPECT_FALSE(onScreen());
    Open();
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(panel->anim->currentState(), "Shown");
}

// Put away, the panel lies beside the screen: nothing on it answers the pointer there.
TEST_F(SettingsPanelTest, ThePutAwayPanelTakesNoPointerInput) {
    Build();
    RunFrames(1);
    // Reads the switch's position on each call, so the test point moves along with the sliding
    // panel.
    const auto hitsMusic = [&] {
        const engine::Graphic* hit = engine::UiHitTest(SwitchOf("Music").screenRect().center());
        return hit && &hit->gameObject() == &SwitchOf("Music").gameObject();
    };
    EXPECT_FALSE(hitsMusic());
    Open();
    EXPECT_TRUE(hitsMusic());
    // Close is called directly, which leaves no pointer event to disturb the hit tests that
    // follow.
    panel->Close();
    RunFrames(2);
    EXPECT_TRUE(hitsMusic()) << "still on its way out";
    Run(0.5);
    EXPECT_FALSE(hitsMusic());
}

TEST_F(SettingsPanelTest, CloseOnAClosedPanelPlaysNoSound) {
    Build();
    RunFrames(1);
    // Closing twice, or before any opening, has to be harmless: the sound and the animation belong
    // to a real change from open to closed.
    panel->Close();
    RunFrames(1);
    EXPECT_FALSE(panel->isActive);
    EXPECT_EQ(Playing(SoundNames::close_menu), 0);
    EXPECT_EQ(panel->anim->currentState(), "Hidden");
}

// One row of the switch test. The pointers to members let a single test body reach a different
// setting and a different mark for each row. The label in the scene and the prefs key are kept
// apart because they can differ, as with "Vibration" and "Vibra".
struct SwitchRow {
    const char* row;
    const char* key;
    bool UserSettings::*setting;
    engine::Ref<engine::Image> SettingsPanel::*mark;
    bool byDefault = true;
};

class SettingsSwitches : public SettingsPanelTest, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(SettingsSwitches, APressFlipsTheSettingStoresItAtOnceAndMovesTheMark) {
    const SwitchRow& row = GetParam();
    testing::TempDataFolder folder;
    // Prefs go to a temporary folder, opened before the panel is built, so each row starts from
    // its defaults and no stored setting from elsewhere takes part.
    engine::Prefs::Open(folder.path());
    Build();
    RunFrames(1);
    const bool on = row.byDefault;
    // The prefix * binds tighter than .*, so this reads the member of the object that panel points
    // to, and -> then goes through the Ref to the image.
    EXPECT_EQ((*panel.*row.mark)->enabled(), on) << "the default";
    Open();

    Tap(SwitchOf(row.row));
    engine::Prefs::Open(folder.path());  // what a crash right now would leave behind
    EXPECT_EQ(Data::UserSettings.*row.setting, !on);
    EXPECT_EQ((*panel.*row.mark)->enabled(), !on);
    // The fallback of -1 tells a missing key from a stored 0. Music starts on, so its first press
    // stores 0 and its second 1; "Reduce motion" starts off and stores 1, then 0.
    EXPECT_EQ(engine::Prefs::GetInt(row.key, -1), on ? 0 : 1);
    // A fresh object loaded from the prefs shows that the setting's own loading code reads back
    // what the press wrote.
    UserSettings stored;
    stored.Load();
    EXPECT_EQ(stored.*row.setting, !on);

    Tap(SwitchOf(row.row));  // switches have no touch guard
    EXPECT_EQ(Data::UserSettings.*row.setting, on);
    EXPECT_EQ((*panel.*row.mark)->enabled(), on);
    EXPECT_EQ(engine::Prefs::GetInt(row.key, -1), on ? 1 : 0);
}

// The tests are named after the key because GoogleTest allows only letters, digits and underscores
// there, and a label such as "Reduce motion" has a space.
INSTANTIATE_TEST_SUITE_P(Rows, SettingsSwitches,
                         ::testing::Values(SwitchRow{"Music", "Music", &UserSettings::IsMusic, &SettingsPanel::imageMusic},
                                           SwitchRow{"Sounds", "Sounds", &UserSettings::IsSounds, &SettingsPanel::imageSounds},
                                           SwitchRow{"Vibration", "Vibra", &UserSettings::IsVibra, &SettingsPanel::imageVibra},
                                           SwitchRow{"Reduce motion", "ReduceMotion", &UserSettings::IsReduceMotion,
                                                     &SettingsPanel::imageReduceMotion, false},
                                           SwitchRow{"Tier shapes", "TierMarks", &UserSettings::IsTierMarks,
                                                     &SettingsPanel::imageTierMarks, false}),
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
    // Both flags are set before Build, so the panel has to start with the marks off and without
    // music.
    Data::UserSettings.IsSounds = false;
    Data::UserSettings.IsMusic = false;
    Build();
    RunFrames(1);
    EXPECT_FALSE(panel->imageMusic->enabled());
    EXPECT_FALSE(panel->imageSounds->enabled());
    Open();

    Tap(SwitchOf("Music"));
    EXPECT_TRUE(panel->imageMusic->enabled());
    // The music setting is on by now, but the sounds setting stands above it and keeps the track
    // silent.
    EXPECT_EQ(Playing(SoundNames::background_music), 0);
}

}  // namespace
}  // namespace Korvane
