#pragma once
#include <string_view>

#include "engine/render/Pixmap.h"

namespace Korvane::MosaicArt {

// The pictures in play order.
int PictureCount();                       // at least 8
std::string_view PictureName(int index);  // short title shown nowhere critical, e.g. "Lighthouse"
// Paints picture `index` fresh at width x height pixels. The composition is laid out in the unit
// square scaled to the given size, so any aspect from about 3:4 to 4:3 reads well.
engine::Pixmap Paint(int index, int width, int height);

}  // namespace Korvane::MosaicArt
