#pragma once

namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace Korvane {

// The camera that draws 3D things over the menus, on their own layer.
engine::Camera& BuildOverlayCamera(engine::Scene& scene);

// The main screen's way to the mosaic: the slice counter the merge numbers fly to, and the
// mosaic button with the next piece, the pieces count and the badge of waiting pieces.
void BuildMosaicHud(engine::Scene& scene, engine::Transform& hud, engine::Camera& overlayCamera);

// Puts an object and everything under it on a layer.
void SetLayerRecursively(engine::Transform& root, int layer);

}  // namespace Korvane
