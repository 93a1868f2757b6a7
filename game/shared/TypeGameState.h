#pragma once

namespace Korvane {

// The game's own pause is a state, not a stop of the engine's clock: whatever must halt tests it.
enum class TypeGameState : int { Load = 0, Run = 1, Pause = 2 };

}  // namespace Korvane
