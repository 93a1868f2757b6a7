#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Korvane {

class SettingsPanel;

// The desktop's Esc key: it opens a small menu over a paused board (resume, statistics, settings,
// quit), and
// steps back out of whatever is open, the settings panel's question first.
class PauseMenu : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> menu;  // shown while open
    engine::Ref<engine::GameObject> statistics;  // the statistics card, in the menu's place
    engine::Ref<SettingsPanel> settingsPanel;

    bool isOpen = false;

    // Only over a running board: a card or a window that paused it keeps the screen to itself.
    void Open();
    void Resume();
    // The menu makes way for the settings panel over the still paused board; closing the
    // settings comes back to the menu.
    void OpenSettings();
    // The statistics card over the still paused board; back to the menu from it.
    void OpenStatistics();
    void CloseStatistics();
    // The application's quit path, which saves the game.
    void Quit();

    void Update() override;

private:
    void FollowSettings();

    bool inSettings = false;  // the settings were opened from the menu
};

}  // namespace Korvane
