#include "game/cubes/Tile.h"

#include "engine/core/Random.h"

namespace Korvane {
namespace {

template <class T>
const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace

void Tile::Awake() {
    if (isSetRandomMaterial) rend->SetSharedMaterial(Pick(materials));
    // The tile's own copy of the material, so its neighbours keep their colours.
    if (isSetRandomColor) rend->material()->color = Pick(colors);
}

}  // namespace Korvane
