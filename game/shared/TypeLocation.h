#pragma once

namespace Korvane {

// The two places the player can be: the board and the mosaic.
enum class TypeLocation : int { Main = 0, Mosaic = 1 };

}  // namespace Korvane
