/*
 * Runs the settings panel: the switch handlers share Flip, which changes and stores a setting,
 * while Switch, Open and Close end in Show or Hide, where sound, animation, close area and pause
 * change together. isActive is set before either is called, and pausedBoard carries from Show to
 * Hide whether the panel itself paused the board. The reset question lies on top: AskReset raises
 * it, and AnswerReset or Hide puts it away.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/UserSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {
namespace {

constexpr float kTouchGuardSeconds = 0.5f;
constexpr const char* kHiddenState = "Hidden";  // the animator's state of the panel put away

// A switch press flips its setting and stores every setting on disk at once, so a crash keeps it.
bool Flip(bool& setting, bool firstActivation) {
    if (!firstActivation) {
        setting = !setting;
        Data::UserSettings.Save();
        // A failed write is reported, but the flipped value stays and is returned, so the on-mark
        // still follows the press.
        if (!engine::Prefs::Save()) engine::Application::ReportSaveFailed();
    }
    return setting;
}

}  // namespace

void SettingsPanel::Awake() { anim = GetComponent<engine::Animator>(); }

void SettingsPanel::Start() {
    // Passing true brings the marks in line with the stored settings without a save; for music it
    // also starts or stops the track.
    MusicButton(true);
    SoundsButton(true);
    VibraButton(true);
    ReduceMotionButton(true);
    TierMarksButton(true);
}

void SettingsPanel::Update() {
    const bool away = anim && anim->currentState() == kHiddenState;
    // Equal means the flag is the opposite of what is wanted: hidden (away true) but still
    // blocking (true) leads to a write of false. A flag already right is left alone.
    if (group && group->blocksRaycasts() == away) group->SetBlocksRaycasts(!away);
}

void SettingsPanel::MusicButton(bool firstActivation) {
    const bool on = Flip(Data::UserSettings.IsMusic, firstActivation);
    imageMusic->SetEnabled(on);
    if (on) {
        Controllers::Audio->Play(Pellimor::SoundNames::background_music);
    } else {
        Controllers::Audio->StopMuzic();
    }
}

void SettingsPanel::SoundsButton(bool firstActivation) {
    imageSounds->SetEnabled(Flip(Data::UserSettings.IsSounds, firstActivation));
}

void SettingsPanel::VibraButton(bool firstActivation) {
    imageVibra->SetEnabled(Flip(Data::UserSettings.IsVibra, firstActivation));
}

void SettingsPanel::ReduceMotionButton(bool firstActivation) {
    imageReduceMotion->SetEnabled(Flip(Data::UserSettings.IsReduceMotion, firstActivation));
}

void SettingsPanel::TierMarksButton(bool firstActivation) {
    imageTierMarks->SetEnabled(Flip(Data::UserSettings.IsTierMarks, firstActivation));
}

void SettingsPanel::Switch() {
    // The guard covers Switch alone: Open, Close and Back neither read isTouch nor start the half
    // second.
    if (isTouch) return;
    StartRoutine(TouchGuard());
    const bool wasOpen = isActive;
    isActive = !isActive;
    if (wasOpen) {
        Hide();
    } else {
        Show();
    }
}

engine::Routine SettingsPanel::TouchGuard() {
    isTouch = true;
    co_await engine::Wait{kTouchGuardSeconds};
    isTouch = false;
}

void SettingsPanel::Open() {
    if (isActive) return;
    isActive = true;
    Show();
}

void SettingsPanel::Close() {
    if (!isActive) return;
    isActive = false;
    Hide();
}

bool SettingsPanel::Back() {
    if (resetQuestion && resetQuestion->activeSelf()) {
        AnswerReset(false);
        return true;
    }
    if (!isActive) return false;
    Close();
    return true;
}

void SettingsPanel::AskReset() {
    if (resetQuestion) resetQuestion->SetActive(true);
}

void SettingsPanel::AnswerReset(bool reset) {
    if (resetQuestion) resetQuestion->SetActive(false);
    if (!reset) return;
    // Closing comes first, so a pause the panel made is lifted before the reset runs.
    Close();
    if (resetProgress) resetProgress();
}

void SettingsPanel::Show() {
    Controllers::Audio->Play(Pellimor::SoundNames::open_menu);
    anim->SetTrigger(Constants::ShowAnimName);
    if (group) group->SetBlocksRaycasts(true);  // from the slide's first frame on
    if (closeArea) closeArea->SetActive(true);
    // A board paused by something else (a card, a window) is left for that to resume.
    pausedBoard = GameStateHolder::GameState() == TypeGameState::Run;
    // Over a running board pausedBoard is true and Hide resumes play; over one already paused it
    // is false, and closing leaves that pause in place.
    if (pausedBoard) GameStateHolder::Current().Pause(true);
}

void SettingsPanel::Hide() {
    Controllers::Audio->Play(Pellimor::SoundNames::close_menu);
    anim->SetTrigger(Constants::HideAnimName);
    if (closeArea) closeArea->SetActive(false);
    // The panel can close with the question still up; left active, it would make the next Back
    // answer it first.
    if (resetQuestion) resetQuestion->SetActive(false);
    if (pausedBoard) GameStateHolder::Current().Pause(false);
    // Cleared so that another Hide cannot lift a pause made by something else.
    pausedBoard = false;
}

}  // namespace Korvane
