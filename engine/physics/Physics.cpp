/*
 * Forwards static calls to the physics world of the current scene, so that game code needs no
 * reference to either; names and layer queries go through the world's LayerSettings, while changes
 * go through the world itself so that it can react to them.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Looked up again at each call, so a change of current scene takes effect at once.
PhysicsWorld& World() { return Scene::Current().GetService<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    return World().Raycast(ray, maxDistance, layerMask, hit);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return World().layers().GetIgnoreLayerCollision(a, b); }
int Physics::NameToLayer(std::string_view name) { return World().layers().NameToLayer(name); }
std::string Physics::LayerToName(int layer) { return World().layers().LayerToName(layer); }
void Physics::SetLayerName(int layer, std::string name) { World().SetLayerName(layer, std::move(name)); }

}  // namespace engine
