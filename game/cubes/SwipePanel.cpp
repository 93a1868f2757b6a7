/*
 * Passes a press on to OnDown's listeners without its data.
 */
#include "game/cubes/SwipePanel.h"

namespace Korvane {

void SwipePanel::OnPointerDown(const engine::PointerEventData&) { OnDown.Invoke(); }

}  // namespace Korvane
