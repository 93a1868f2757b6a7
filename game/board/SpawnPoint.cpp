/*
 * Draws a random start position and a random shot force for a new cube, afresh on each call.
 */
#include "game/board/SpawnPoint.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Korvane {

engine::Vector3 SpawnPoint::GetSpawnPosition() const {
    // Both draws are made even when a deviation is 0, so the sequence of random calls does not
    // depend on the settings.
    const float dx = engine::Random::Range(-deviationX, deviationX);
    const float dz = engine::Random::Range(-deviationZ, deviationZ);
    return transform().position() + engine::Vector3{dx, 0.0f, dz};
}

float SpawnPoint::GetFireForce() const { return engine::Random::Range(minFireForce, maxFireForce); }

}  // namespace Korvane
