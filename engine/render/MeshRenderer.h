#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with one material per slot (slot i draws sub-mesh i; extra slots draw the last
// sub-mesh again). Plain data: the scene never needs a renderer to run.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0; empty when there is none.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of a slot's material, made on first access, so changing it changes
    // this renderer only. Empty when the slot holds no material or does not exist.
    const std::shared_ptr<Material>& material() { return GetMaterial(0); }
    const std::shared_ptr<Material>& GetMaterial(int slot);
    // Every slot as this renderer's own copy.
    std::vector<std::shared_ptr<Material>> materials();

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;  // per slot: materials_[i] is this renderer's instance
    bool enabled_ = true;
};

}  // namespace engine
