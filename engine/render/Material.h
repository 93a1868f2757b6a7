#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// How a surface looks. Renderers share materials through std::shared_ptr; a renderer's own
// instance (MeshRenderer::material) is a copy that only that renderer uses.
class Material {
public:
    explicit Material(std::string materialName = "Material", Color baseColor = Color{1.0f})
        : name(std::move(materialName)), color(baseColor) {}

    std::string name;
    Color color{1.0f};  // multiplies the texture
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0.0f};
    Vector2 mainTextureScale{1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};  // light the surface gives off, added after lighting
    float specular = 0.25f;                  // strength of the highlight
    bool unlit = false;                      // colour and texture as they are, no lighting or shadow

    // Blended over what is behind it, farthest first: when its colour or its texture is see-through.
    bool transparent() const { return color.a < 1.0f || (mainTexture && mainTexture->hasTransparency()); }
};

}  // namespace engine
