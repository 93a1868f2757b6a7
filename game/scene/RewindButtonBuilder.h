#pragma once

namespace engine {
class Transform;
}

namespace Korvane {

class RewindController;

// The rewind button under the gear, with its price, and the flash of a rewind over the board.
RewindController& BuildRewind(engine::Transform& hud);

}  // namespace Korvane
