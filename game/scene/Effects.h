#pragma once

namespace Korvane {

// Registers the effect templates the data assets name: merge sparks and confetti, the emoji pop
// of big multipliers, the box burst, the collapsing cube and the floating numbers.
void RegisterEffectTemplates();

// Name of the floating-number template for a multiplier level (1 to 22).
const char* FloatingNumberTemplateName(int level);
inline constexpr const char* kMultiplierPoofName = "MultiplierPoof";

}  // namespace Korvane
