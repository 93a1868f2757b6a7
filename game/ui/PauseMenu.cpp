/*
 * Esc and the menu's buttons drive one small state: isOpen stays true while the menu, the
 * statistics card or the settings stand over the paused board, and inSettings marks the time the
 * settings have the screen. Open pauses the game and Resume lets it go on, while the moves between
 * menu, card and settings leave the pause alone. Update first catches up with settings closed by
 * other means, then gives Esc to the topmost window.
 */
#include "game/ui/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/shared/Controllers.h"
#include "game/shared/GameStateHolder.h"
#include "game/ui/SettingsPanel.h"

namespace Korvane {

void PauseMenu::Open() {
    if (isOpen || GameStateHolder::GameState() != TypeGameState::Run) return;
    isOpen = true;
    menu->SetActive(true);
    GameStateHolder::Current().Pause(true);
    Controllers::Audio->Play(Pellimor::SoundNames::open_menu);
}

void PauseMenu::Resume() {
    if (!isOpen) return;
    isOpen = false;
    menu->SetActive(false);
    if (statistics) statistics->SetActive(false);
    GameStateHolder::Current().Pause(false);
    Controllers::Audio->Play(Pellimor::SoundNames::close_menu);
}

void PauseMenu::OpenSettings() {
    if (!isOpen || !settingsPanel) return;
    menu->SetActive(false);
    inSettings = true;
    settingsPanel->Open();
}

// However the settings were closed, the menu they came from is back over the still paused board,
// unless a reset has started a new game meanwhile.
void PauseMenu::FollowSettings() {
    // inSettings is set only after OpenSettings has found a settingsPanel, so testing it first
    // keeps a missing panel from being read.
    if (!inSettings || settingsPanel->isActive) return;
    inSettings = false;
    if (GameStateHolder::Paused()) {
        menu->SetActive(true);
    } else {
        // The pause is already gone, so isOpen just drops; Resume would lift the pause again and
        // play the closing sound.
        isOpen = false;
    }
}

void PauseMenu::OpenStatistics() {
    if (!isOpen || !statistics) return;
    menu->SetActive(false);
    statistics->SetActive(true);
    Controllers::Audio->Play(Pellimor::SoundNames::open_window);
}

void PauseMenu::CloseStatistics() {
    if (!statistics || !statistics->activeSelf()) return;
    statistics->SetActive(false);
    menu->SetActive(true);
    Controllers::Audio->Play(Pellimor::SoundNames::close_window_or_messagebox);
}

void PauseMenu::Quit() { engine::Application::Quit(); }

void PauseMenu::Update() {
    FollowSettings();
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    if (settingsPanel && settingsPanel->Back()) {
        // Brings the menu back in the same frame when Back closed the panel; if only the question
        // went away, isActive is still true and nothing happens.
        FollowSettings();
        return;
    }
    if (statistics && statistics->activeSelf()) {
        CloseStatistics();
    } else if (isOpen) {
        Resume();
    } else {
        Open();
    }
}

}  // namespace Korvane
