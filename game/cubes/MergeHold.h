#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Korvane {

class Cube3D;

// A restored board sits still until the player first moves a cube: equal cubes that meet before
// then, neither of them in the player's hand, are noted instead of merging, and the pairs still
// side by side merge when the first cube is let go, so nothing on the board is lost and every merge
// from the first touch on follows the rules. Lifting at the release, not the catch, keeps the board
// at rest when the first shot is taken.
class MergeHold {
public:
    bool holding() const { return _holding; }
    void Begin();
    void Note(Cube3D& cube, Cube3D& partner);
    void Lift();

private:
    bool _holding = false;
    std::vector<std::pair<engine::Ref<Cube3D>, engine::Ref<Cube3D>>> _met;
};

}  // namespace Korvane
