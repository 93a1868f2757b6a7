#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace engine {
class GameObject;
}

namespace Korvane {

// Shows and hides the debug panel on a key, whatever the game is doing. It lives outside the
// panel, because a hidden panel gets no frames of its own to notice the key in.
class DebugPanelToggle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;  // set in the scene
    engine::Key key = engine::Key::F1;

    void Update() override;
};

}  // namespace Korvane
