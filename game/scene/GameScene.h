#pragma once

namespace engine {
class Scene;
}

namespace Korvane {

// Registers every template and builds the whole game scene: the board, the controllers, the UI.
// The objects wake when the build ends, as a scene's do when it loads.
void BuildGameScene(engine::Scene& scene, bool debugPanel);

}  // namespace Korvane
