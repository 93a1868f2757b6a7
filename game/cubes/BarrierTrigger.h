#pragma once
#include "engine/core/Behaviour.h"

namespace Korvane {

// Marks a barrier volume (a trigger tagged "BarrierTrigger"); a stray cube that enters one puts
// itself back above the board.
class BarrierTrigger : public engine::Behaviour {};

}  // namespace Korvane
