#pragma once
#include <string>
#include <string_view>

#include "engine/render/Pixmap.h"

namespace Korvane::MosaicArt {

// The pictures in play order.
int PictureCount();                       // at least 8
std::string_view PictureName(int index);  // short title shown nowhere critical, e.g. "Lighthouse"
// Paints picture `index` fresh at width x height pixels. The composition is laid out in the unit
// square scaled to the given size, centred at its true shape, so any grid's aspect shows all of it.
// `round` 0 is the series as designed; each later round of the series has a look of its own.
engine::Pixmap Paint(int index, int width, int height, int round = 0);
// The look of a later round, as its pictures' names carry it: "at Dusk", "by Moonlight"...
std::string LookName(int round);

}  // namespace Korvane::MosaicArt
