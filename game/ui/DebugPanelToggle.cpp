/*
 * Flips the panel between shown and hidden when the key goes down.
 */
#include "game/ui/DebugPanelToggle.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Korvane {

void DebugPanelToggle::Update() {
    if (panel && engine::Input::GetKeyDown(key)) panel->SetActive(!panel->activeSelf());
}

}  // namespace Korvane
