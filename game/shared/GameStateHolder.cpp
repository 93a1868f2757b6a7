/*
 * Forwards the static calls to the registered holder, so one must have registered before either is
 * called.
 */
#include "game/shared/GameStateHolder.h"

namespace Korvane {

TypeGameState GameStateHolder::GameState() { return current->gameState; }

void GameStateHolder::SetGameState(TypeGameState value) {
    GameStateHolder& holder = *current;
    if (holder.gameState != TypeGameState::Pause) holder.lastGameState = holder.gameState;
    holder.gameState = value;
}

}  // namespace Korvane
