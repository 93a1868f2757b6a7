/*
 * Copies the score and the idle cubes of a board into save data, which Level::LoadLevel turns back
 * into cubes. It only reads the board.
 */
#include "game/board/LevelDataSerializer.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"

namespace Korvane {
namespace {

CubeData Describe(const Cube3D& cube) {
    const engine::Vector3 position = cube.transform().position();
    const engine::Quaternion rotation = cube.transform().rotation();
    // A cube without a body is saved as motionless.
    const engine::Vector3 velocity = cube.rb ? cube.rb->velocity() : engine::Vector3(0.0f);
    const engine::Vector3 spin = cube.rb ? cube.rb->angularVelocity() : engine::Vector3(0.0f);
    // The values are matched by position, so their order must follow the fields of CubeData;
    // swapping two would compile and restore a wrong pose.
    return {cube.number,
            position.x, position.y, position.z,
            rotation.x, rotation.y, rotation.z, rotation.w,
            velocity.x, velocity.y, velocity.z,
            spin.x, spin.y, spin.z};
}

}  // namespace

LevelData LevelDataSerializer::Serialize(const Level& level) {
    LevelData data{.levelScore = level.score(), .cubes = {}};
    for (const auto& cube : level.cubes()) {
        if (cube && cube->state == Cube3D::TypeState::Idle) data.cubes.push_back(Describe(*cube));
    }
    return data;
}

}  // namespace Korvane
