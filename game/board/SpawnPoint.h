#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Korvane {

// A place from which the level creates and fires new cubes. Its own world rotation gives a new
// cube's facing, hence the direction of its shot.
class SpawnPoint : public engine::Behaviour {
public:
    // Half-widths of the random jitter of the spawn position.
    float deviationX = 2.5f;
    float deviationZ = 0.0f;
    float minFireForce = 50.0f;
    float maxFireForce = 600.0f;

    // The point's world position jittered on x, then on z.
    engine::Vector3 GetSpawnPosition() const;
    float GetFireForce() const;
};

}  // namespace Korvane
