#pragma once
// GL-side only: the GPU copies of meshes and textures, made when first drawn.
#include "engine/render/Gl.h"

#include <cstdint>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// Vertex attribute slots shared by the mesh buffers and the renderer's instance data.
inline constexpr GLuint kFirstInstanceAttribute = 3;
inline constexpr GLuint kInstanceAttributeCount = 8;

struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
};

struct GlTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
};

// Copies are keyed by resource id and refreshed when the resource's version changes; copies not
// drawn for a while are freed, as their resources may be gone.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's vertex array, with the instance attributes enabled (the renderer points them).
    const GlMesh& Get(const Mesh& mesh, std::int64_t frame);
    void Prune(std::int64_t frame);

private:
    std::unordered_map<std::uint64_t, GlMesh> meshes_;
};

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const Texture& texture, std::int64_t frame);
    void Prune(std::int64_t frame);

private:
    std::unordered_map<std::uint64_t, GlTexture> textures_;
};

}  // namespace engine
