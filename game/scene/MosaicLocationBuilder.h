#pragma once

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Light;
class Scene;
class Transform;
}  // namespace engine

namespace Korvane {

// Where the mosaic location stands in the world: far off the board, out of the main camera's view.
inline constexpr float kMosaicLocationX = 100.0f;

// The mosaic location: its camera and light, the three slots, the pictures in play order, the
// controller and its menu (exit, info, arrows). `menuParent` is the main canvas. Returns the menu.
engine::GameObject& BuildMosaicLocation(engine::Scene& scene, engine::Transform& menuParent);

// The curtain and the switch between the board and the mosaic, with the menus of both.
void BuildLocations(engine::Scene& scene, engine::GameObject& gameMenu, engine::GameObject& mosaicMenu);

}  // namespace Korvane
