/*
 * Forwards presses, drags and releases to the game-wide events; a press reaches the panel's own
 * listeners first.
 */
#include "game/cubes/TouchPanel.h"

#include "engine/input/PointerEventData.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/shared/PointerData.h"

namespace Korvane {

void TouchPanel::OnPointerDown(const engine::PointerEventData& data) {
    OnDown.Invoke();
    Controllers::Events->OnDownTouchPanel.Invoke(data.position);
}

void TouchPanel::OnDrag(const engine::PointerEventData& data) {
    // Drag listeners need the movement as well as the position, while a press or release sends the
    // position alone.
    PointerData pointer;
    pointer.SetDelta(data.delta);
    pointer.SetPosition(data.position);
    Controllers::Events->OnDragTouchPanel.Invoke(pointer);
}

void TouchPanel::OnPointerUp(const engine::PointerEventData& data) {
    Controllers::Events->OnUpTouchPanel.Invoke(data.position);
}

}  // namespace Korvane
