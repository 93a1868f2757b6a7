#include "game/cubes/TouchPanel.h"

#include "engine/input/PointerEventData.h"
#include "game/cubes/PointerData.h"
#include "game/frame/Controllers.h"
#include "game/frame/EventController.h"

namespace Korvane {

void TouchPanel::OnPointerDown(const engine::PointerEventData& data) {
    OnDown.Invoke();
    Controllers::Events->OnDownTouchPanel.Invoke(data.position);
}

void TouchPanel::OnDrag(const engine::PointerEventData& data) {
    PointerData pointer;
    pointer.SetDelta(data.delta);
    pointer.SetPosition(data.position);
    Controllers::Events->OnDragTouchPanel.Invoke(pointer);
}

void TouchPanel::OnPointerUp(const engine::PointerEventData& data) {
    Controllers::Events->OnUpTouchPanel.Invoke(data.position);
}

}  // namespace Korvane
