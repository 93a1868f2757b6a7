#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Korvane::ModelKit {

// Small props built from rounded blocks: the chest, the box of surprises.
std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color, float specular,
                                        engine::Color emission = {0.0f, 0.0f, 0.0f, 1.0f});
// A rounded block of `size` centred at `center` in the parent's space.
engine::GameObject& Block(engine::GameObject& parent, const char* name, engine::Vector3 center, engine::Vector3 size,
                          const std::shared_ptr<engine::Material>& material);
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector3 position);

}  // namespace Korvane::ModelKit
