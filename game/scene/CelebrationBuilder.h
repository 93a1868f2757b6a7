#pragma once

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Scene;
}  // namespace engine

namespace Korvane {

class RewardCreating;

// The celebration of a finished picture: confetti over the mosaic, the picture left bright in a
// veil, the heading with its name above it, the reward icons and the three reward cubes below.
void BuildCelebration(engine::Scene& scene, engine::CanvasGroup& canvasForeground, engine::Camera& overlayCamera,
                      RewardCreating& rewardCreating, engine::GameObject& debugPanel);

}  // namespace Korvane
