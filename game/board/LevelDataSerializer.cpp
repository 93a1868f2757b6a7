#include "game/board/LevelDataSerializer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/save/SavedBoardRules.h"

namespace Korvane {
namespace {

using State = Cube3D::TypeState;

// Beyond any speed the board gives a cube: a body that went wild is restored at rest rather than
// have the whole board refused when the file is read back.
constexpr float kMaxSavedSpeed = 1000.0f;

engine::Vector3 Sane(engine::Vector3 velocity) {
    const bool sane = std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z) &&
                      glm::length(velocity) <= kMaxSavedSpeed;
    return sane ? velocity : engine::Vector3(0.0f);
}

CubeData Describe(int number, engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 velocity,
                  engine::Vector3 spin) {
    return {number,
            position.x, position.y, position.z,
            rotation.x, rotation.y, rotation.z, rotation.w,
            velocity.x, velocity.y, velocity.z,
            spin.x, spin.y, spin.z};
}

// A held cube comes back as if let go where it is; a merging one where its merge began, at rest,
// so the pair, side by side, merges (and is credited) once the player first moves a cube on the
// restored board; any other cube, in flight or not, as it is.
CubeData Describe(const Cube3D& cube) {
    const engine::Vector3 still(0.0f);
    switch (cube.state) {
        case State::Catched:
            return Describe(cube.number, cube.transform().position(), cube.transform().rotation(), still, still);
        case State::Merger:
            return Describe(cube.number, cube.mergeStartPosition, cube.mergeStartRotation, still, still);
        case State::Start:
        case State::Shot:
        case State::Idle: break;
    }
    const engine::Vector3 velocity = cube.rb ? Sane(cube.rb->velocity()) : still;
    const engine::Vector3 spin = cube.rb ? Sane(cube.rb->angularVelocity()) : still;
    return Describe(cube.number, cube.transform().position(), cube.transform().rotation(), velocity, spin);
}

}  // namespace

LevelData LevelDataSerializer::Serialize(const Level& level) {
    LevelData data{.levelScore = level.score(), .cubes = {}};
    for (const auto& cube : level.cubes()) {
        if (!cube) continue;
        // One that flew off into nowhere is about to leave the board anyway; it would cost the rest.
        const CubeData saved = Describe(*cube);
        if (IsRestorablePose(saved)) data.cubes.push_back(saved);
    }
    return data;
}

}  // namespace Korvane
