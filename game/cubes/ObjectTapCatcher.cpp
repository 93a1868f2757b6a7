/*
 * Forwards each pointer notification to the matching event without its data.
 */
#include "game/cubes/ObjectTapCatcher.h"

#include "game/shared/GameStateHolder.h"

namespace Korvane {

void ObjectTapCatcher::OnPointerDown(const engine::PointerEventData&) {
    // Only presses are held back by the pause; releases, clicks and hovering still reach their
    // listeners.
    if (isConsiderGamePause && GameStateHolder::GameState() == TypeGameState::Pause) return;
    OnDown.Invoke();
}

void ObjectTapCatcher::OnPointerUp(const engine::PointerEventData&) { OnUp.Invoke(); }

void ObjectTapCatcher::OnPointerClick(const engine::PointerEventData&) { OnClick.Invoke(); }

void ObjectTapCatcher::OnPointerEnter(const engine::PointerEventData&) { OnEnter.Invoke(); }

void ObjectTapCatcher::OnPointerExit(const engine::PointerEventData&) { OnExit.Invoke(); }

}  // namespace Korvane
