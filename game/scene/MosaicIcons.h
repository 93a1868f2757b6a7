#pragma once
#include <string_view>

namespace Korvane::MosaicIcons {

inline constexpr std::string_view kChevron = "IconChevron";  // points right
inline constexpr std::string_view kHome = "IconHome";
inline constexpr std::string_view kInfo = "IconInfo";
inline constexpr std::string_view kPuzzle = "IconPuzzle";
inline constexpr std::string_view kRays = "SunRays";

// Paints the icons of the mosaic's menus once.
void RegisterMosaicIcons();

}  // namespace Korvane::MosaicIcons
