/*
 * Keeps GPU buffers and textures in step with the engine's meshes and textures. Get finds or
 * creates the entry for a resource's id, uploads when the stored version differs, and stamps the
 * frame that Prune later compares against. Vertex layout is set once at creation, while uploads
 * replace only the buffer contents. Every step, destruction included, calls OpenGL, so the context
 * must be current throughout the caches' lives.
 */
#include "engine/render/GlResources.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {
// Ten seconds at sixty frames per second.
constexpr std::int64_t kUnusedFrames = 600;

const void* ByteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

// The vertex array is bound first because it records the index buffer binding; otherwise that bind
// would alter whichever vertex array was current. Buffer names stay the same, so the attribute
// pointers from Create remain valid.
void Upload(const Mesh& mesh, GlMesh& gl) {
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.version = mesh.version();
}

// Through unit 0, so an upload never replaces what another unit holds (the shadow map).
void Upload(const Texture& texture, GlTexture& gl) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gl.id);
    // Rows are tightly packed. With the default alignment of 4, a one-channel image 5 pixels wide
    // would be read as 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool rgba = texture.format() == TextureFormat::Rgba8;
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.width(), texture.height(), 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.smooth ? GL_LINEAR : GL_NEAREST);
    // The mipmapped minifying filter needs a full chain, rebuilt after each upload of the base
    // level.
    if (texture.smooth) glGenerateMipmap(GL_TEXTURE_2D);
    gl.version = texture.version();
}

GlMesh Create() {
    GlMesh gl;
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vertexBuffer);
    glGenBuffers(1, &gl.indexBuffer);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, uv)));
    // Slots 3 to 10 advance once per instance, not per vertex. They have no pointers yet.
    for (GLuint i = 0; i < kInstanceAttributeCount; ++i) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + i);
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBindVertexArray(0);
    return gl;
}

void Destroy(const GlMesh& gl) {
    glDeleteVertexArrays(1, &gl.vao);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
}

// Frees the GL objects before dropping the entry that holds their names. An entry last used at
// frame 100 survives through frame 700 and goes at 701.
template <class Map, class Free>
void PruneUnused(Map& map, std::int64_t frame, Free free) {
    std::erase_if(map, [&](const auto& entry) {
        if (frame - entry.second.lastUsed <= kUnusedFrames) return false;
        free(entry.second);
        return true;
    });
}
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, gl] : meshes_) Destroy(gl);
}

// A new entry has version 0, so any other mesh version triggers the first upload. The returned
// reference survives later insertions, but not a Prune that removes its entry.
const GlMesh& GlMeshCache::Get(const Mesh& mesh, std::int64_t frame) {
    auto [it, inserted] = meshes_.try_emplace(mesh.id());
    if (inserted) it->second = Create();
    if (it->second.version != mesh.version()) Upload(mesh, it->second);
    it->second.lastUsed = frame;
    return it->second;
}

void GlMeshCache::Prune(std::int64_t frame) { PruneUnused(meshes_, frame, Destroy); }

GlTextureCache::~GlTextureCache() {
    for (auto& [id, gl] : textures_) glDeleteTextures(1, &gl.id);
}

GLuint GlTextureCache::Get(const Texture& texture, std::int64_t frame) {
    auto [it, inserted] = textures_.try_emplace(texture.id());
    if (inserted) glGenTextures(1, &it->second.id);
    if (it->second.version != texture.version()) Upload(texture, it->second);
    it->second.lastUsed = frame;
    return it->second.id;
}

void GlTextureCache::Prune(std::int64_t frame) {
    PruneUnused(textures_, frame, [](const GlTexture& gl) { glDeleteTextures(1, &gl.id); });
}

}  // namespace engine
