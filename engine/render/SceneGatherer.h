#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace engine {

class GameObject;
class Scene;

// Where an object is shown between physics steps; returns false to show its transform as it is.
using DisplayPose = std::function<bool(const GameObject& object, Vector3& position, Quaternion& rotation)>;

// Fills the light and camera passes of `list` with what the scene's enabled cameras see: mesh
// renderers, world text and particles on active objects of the layers each camera draws.
// Objects under a displayed pose (and their children) are drawn there.
void GatherScene(const Scene& scene, const DisplayPose& displayPose, RenderList& list);

}  // namespace engine
