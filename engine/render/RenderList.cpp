/*
 * Appends interface triangles to one vertex list and extends the last command while the texture
 * stays the same. Only neighbouring triangles merge, since joining across a texture change would
 * break the back-to-front order.
 */
#include "engine/render/RenderList.h"

namespace engine {

void UiDrawList::AddTriangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    if (commands_.empty() || commands_.back().texture != texture) {
        commands_.push_back({texture, static_cast<std::uint32_t>(vertices_.size()), 0});
    }
    vertices_.insert(vertices_.end(), {a, b, c});
    commands_.back().count += 3;
}

void UiDrawList::AddQuad(const Texture* texture, const std::array<UiVertex, 4>& corners) {
    AddTriangle(texture, corners[0], corners[1], corners[2]);
    AddTriangle(texture, corners[0], corners[2], corners[3]);
}

void UiDrawList::Clear() {
    vertices_.clear();
    commands_.clear();
}

}  // namespace engine
