#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shared/TypeGameState.h"

namespace Korvane {

// The game state as every floor sees it. Its one holder is the game controller on the top floor,
// which alone knows the board that a pause must stop; the lower floors read the state and ask
// for a pause here.
class GameStateHolder : public engine::Behaviour {
public:
    // The state before the game was last paused.
    TypeGameState lastGameState = TypeGameState::Load;
    TypeGameState gameState = TypeGameState::Load;

    // The registered holder's state. Setting it remembers the state it leaves, unless that is a
    // pause, so a pause inside a pause still returns to the state before the first one.
    static TypeGameState GameState();
    static void SetGameState(TypeGameState value);
    // Nothing is paused before a holder wakes.
    static bool Paused() { return current && current->gameState == TypeGameState::Pause; }
    // The registered holder, for asking it to pause or resume.
    static GameStateHolder& Current() { return *current; }
    // No holder registered, as before any scene woke.
    static void Reset() { current = {}; }

    // Pauses the board, or returns to the state before the pause.
    virtual void Pause(bool value) = 0;

protected:
    // The holder wakes into this place as it does into the registry.
    static inline engine::Ref<GameStateHolder> current;
};

}  // namespace Korvane
