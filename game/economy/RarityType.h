#pragma once

namespace Korvane {

// A label of reward items; no rule of the game reads it.
enum class RarityType : int { Money = 0, Regular = 1, Rare = 2, VeryRare = 3, ExtremeRare = 4, EpicRare = 5 };

}  // namespace Korvane
