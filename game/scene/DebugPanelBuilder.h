#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Korvane {

// The developer's tuning buttons in the bottom-left corner of `hud` (a full-screen UI object):
// "Button1", "Button2", "Button3", "Add cubes" and "No sleep", each calling the game
// controller's debug control of that name. The panel starts hidden unless `shown`; F1 shows and
// hides it at any time. The panel and its buttons catch presses, so none reaches the board.
//   "DebugPanel": RectTransform, Image (raycast target)
//     "Title": Label "DEBUG"
//     one child per button: RectTransform, Image (raycast target), Button; "Text": Label
//   "DebugPanelToggle": DebugPanelToggle of "DebugPanel"
engine::GameObject& BuildDebugPanel(engine::Transform& hud, bool shown);

}  // namespace Korvane
