#pragma once

namespace engine {
class Transform;
}

namespace Korvane {

class SettingsPanel;

// The gear button in the top-right corner of `hud` (a full-screen UI object) and the panel it
// slides in under it: switches for music, sounds and vibration, and a button that asks
// "Reset all progress?" before it closes the panel and wipes all progress. Behind the panel an
// area over the rest of the screen closes it when tapped. The panel's animator has the states
// "Hidden" (first) and "Shown", entered by the triggers "Show" and "Hide".
SettingsPanel& BuildSettingsPanel(engine::Transform& hud);

}  // namespace Korvane
