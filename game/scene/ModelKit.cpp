/*
 * Assembles small props as trees of scene objects. Each part hangs under a parent object, takes
 * its position in that parent's space, and can share one painted material with other parts.
 */
#include "game/scene/ModelKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Korvane::ModelKit {

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color, float specular, engine::Color emission) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->specular = specular;
    material->emission = emission;
    return material;
}

engine::GameObject& Block(engine::GameObject& parent, const char* name, engine::Vector3 center, engine::Vector3 size,
                          const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& block = Child(parent, name, center);
    // The scale belongs to the block itself, so anything parented under it is stretched too. A
    // part that needs true proportions should hang from an unscaled Child() instead.
    block.transform().SetLocalScale(size);
    block.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::RoundedCube), material);
    return block;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    engine::GameObject& child = parent.scene().CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(position);
    return child;
}

}  // namespace Korvane::ModelKit
