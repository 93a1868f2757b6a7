/*
 * Pairs the menu with the game's pause, so opening sets it and resuming lifts it. Escape is
 * offered to the settings panel first and toggles the menu only if Back returns false.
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
    // Without this test, a call while the menu is closed would lift a pause that another window
    // had set.
    if (!isOpen) return;
    isOpen = false;
    menu->SetActive(false);
    GameStateHolder::Current().Pause(false);
    Controllers::Audio->Play(Pellimor::SoundNames::close_menu);
}

void PauseMenu::OpenSettings() {
    // Resuming comes first so that it cannot undo the pause the settings panel sets.
    Resume();
    if (settingsPanel) settingsPanel->Open();
}

void PauseMenu::Quit() { engine::Application::Quit(); }

void PauseMenu::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    if (settingsPanel && settingsPanel->Back()) return;
    if (isOpen) {
        Resume();
    } else {
        Open();
    }
}

}  // namespace Korvane
