#pragma once
#include "engine/core/Behaviour.h"

namespace Korvane {

// Nothing stays on top of the box of surprises: a body lying on it slides off towards the board,
// so the box stays in sight and its tap free.
class ShedsCubes : public engine::Behaviour {
public:
    float push = 14.0f;  // sideways acceleration, units per second squared, while on top

    void OnCollisionStay(const engine::Collision& collision) override;
};

}  // namespace Korvane
