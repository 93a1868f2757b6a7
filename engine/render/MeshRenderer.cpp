/*
 * Holds one material per slot beside a flag saying whether that slot is this renderer's private
 * copy. The shared setters replace slots and drop the flag; the first GetMaterial on a filled slot
 * clones it and sets the flag, so later calls return the same clone. Both vectors must stay the
 * same length.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
const std::shared_ptr<Material> kNoMaterial;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? kNoMaterial : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    // Without this reset, GetMaterial would hand out the newly shared material as if it were a
    // private copy.
    ownCopy_.front() = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= materials_.size()) return kNoMaterial;
    const auto i = static_cast<std::size_t>(slot);
    if (materials_[i] && !ownCopy_[i]) {
        materials_[i] = std::make_shared<Material>(*materials_[i]);
        ownCopy_[i] = true;
    }
    return materials_[i];
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    // Fills the slots with copies first, so the returned list matches what GetMaterial gives.
    for (int slot = 0; slot < static_cast<int>(materials_.size()); ++slot) GetMaterial(slot);
    return materials_;
}

}  // namespace engine
