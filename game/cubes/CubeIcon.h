#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Pixmap.h"

namespace engine {
class Font;
}

namespace Korvane {

// The game's icon is the cube of this number.
constexpr int kCubeIconNumber = 2048;

// One of the game's cubes seen from above a corner, in the given face and number colours, with
// the number on its faces (from 64 pixels up, when a font is given).
engine::Pixmap PaintCubeIcon(int size, engine::Color face, engine::Color text, engine::Font* font);

// 8-bit RGBA with the top row first, as PNG files and window icons want it.
std::vector<std::uint8_t> RgbaTopRowFirst(const engine::Pixmap& pixmap);

}  // namespace Korvane
