#pragma once

namespace engine {
class Scene;
}

namespace Korvane {

// The world around the cubes: physics layers, camera, light, the tiled floor with its walls,
// the barrier volumes above them, the door the cubes come in through, and the pointer plane.
void BuildBoard(engine::Scene& scene);

}  // namespace Korvane
