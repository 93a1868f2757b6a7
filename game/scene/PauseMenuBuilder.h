#pragma once

namespace engine {
class Transform;
}

namespace Korvane {

class PauseMenu;
class SettingsPanel;

// The menu Esc opens over `hud` (a full-screen UI object): "PAUSED" over the buttons "RESUME",
// "SETTINGS" and "QUIT", on a veil that resumes when tapped. Hidden until opened.
PauseMenu& BuildPauseMenu(engine::Transform& hud, SettingsPanel& settingsPanel);

}  // namespace Korvane
