#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

// A range of indices drawn with one material slot.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

enum class PrimitiveType { RoundedCube, Cube, Quad, Plane, Sphere, Cylinder };

// Triangles in model space. Front faces wind so that cross(b - a, c - a) points out of the
// surface. Built-in shapes are one unit across and centred on the origin.
class Mesh {
public:
    explicit Mesh(std::string name);

    const std::string& name() const { return name_; }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Empty: the whole index list is one sub-mesh.
    std::vector<SubMesh> subMeshes;

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    // Call after changing the data: refreshes the bounds and the GPU copy.
    void MarkChanged();
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

    // The shared built-in meshes.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

    // A unit cube whose edges and corners are rounded with `radius`, `segments` steps per edge.
    static std::shared_ptr<Mesh> CreateRoundedCube(float radius, int segments);
    static std::shared_ptr<Mesh> CreateCube();
    // 1 x 1 in the xy plane, facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> CreateQuad();
    // 1 x 1 in the xz plane, facing up.
    static std::shared_ptr<Mesh> CreatePlane();
    static std::shared_ptr<Mesh> CreateSphere(int rings, int sectors);
    // Diameter 1, height 1, axis along y, with caps.
    static std::shared_ptr<Mesh> CreateCylinder(int sectors);

private:
    std::string name_;
    Vector3 boundsMin_{0.0f};
    Vector3 boundsMax_{0.0f};
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace engine
