#pragma once
#include <string_view>

namespace Korvane::UiIcons {

// White icons for tinting, painted by code on first use of RegisterUiIcons.
inline constexpr std::string_view kMusic = "IconMusic";
inline constexpr std::string_view kSounds = "IconSounds";
inline constexpr std::string_view kVibra = "IconVibra";
inline constexpr std::string_view kGear = "IconGear";
inline constexpr std::string_view kReset = "IconReset";
inline constexpr std::string_view kCalm = "IconCalm";      // reduce motion: two gentle waves
inline constexpr std::string_view kShapes = "IconShapes";  // tier marks: a disc, a triangle, a square
// A switch: the grey track with its knob on the left, and the on-mark drawn over it, a filled
// track with its knob on the right (both in white, tinted by the scene).
inline constexpr std::string_view kSwitchTrack = "SwitchTrack";
inline constexpr std::string_view kSwitchOn = "SwitchOn";
// Where the record window shows its cube: a share of the screen's height, centred across.
inline constexpr float kSpotlightY = 0.62f;

void RegisterUiIcons();

}  // namespace Korvane::UiIcons
