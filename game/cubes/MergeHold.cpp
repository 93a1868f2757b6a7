#include "game/cubes/MergeHold.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/cubes/Cube3D.h"

namespace Korvane {
namespace {

// Centres closer than this many cube sizes touch, face to face or edge to edge.
constexpr float kBesideSizes = 1.5f;

bool MayMerge(const Cube3D& cube) {
    using State = Cube3D::TypeState;
    return !cube.clearing && (cube.state == State::Idle || cube.state == State::Shot);
}

bool Beside(const Cube3D& cube, const Cube3D& partner) {
    const float size = std::max(cube.transform().lossyScale().x, partner.transform().lossyScale().x);
    return glm::distance(cube.transform().position(), partner.transform().position()) <= kBesideSizes * size;
}

}  // namespace

void MergeHold::Begin() {
    _holding = true;
    _met.clear();
}

void MergeHold::Note(Cube3D& cube, Cube3D& partner) { _met.emplace_back(&cube, &partner); }

// A cube already merging or coming in is left out: it meets its twin again later, as any cube does.
void MergeHold::Lift() {
    if (!_holding) return;
    _holding = false;
    for (auto& [cube, partner] : _met) {
        if (cube && partner && MayMerge(*cube) && MayMerge(*partner) && Beside(*cube, *partner)) {
            cube->MergeWith(*partner);
        }
    }
    _met.clear();
}

}  // namespace Korvane
