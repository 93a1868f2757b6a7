/*
 * Builds the primitive shapes, each one unit across and centred on the origin, and maintains a
 * mesh's version and bounds. The builders add vertices with their normals first, then triangles,
 * whose winding is worked out from those normals, and finish with MarkChanged. That call refreshes
 * the bounds and raises the version that the GPU cache compares. Primitive hands out shared
 * instances, while the Create functions build a new mesh on every call.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Adds a triangle wound so that it faces the way its vertex normals point.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vector3 faceNormal = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const Vector3 vertexNormal = v[a].normal + v[b].normal + v[c].normal;
    // The indices are copies, so swapping them affects this triangle only. Callers may therefore
    // list corners in either direction, but the vertices must already have their normals.
    if (glm::dot(faceNormal, vertexNormal) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Corners must follow the outline, in either direction; the quad is split along the diagonal from
// a to c.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

std::uint32_t AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Flat-face coordinates of one axis of a rounded cube face: the rounded strips at both ends
// are sampled so that the projected points are evenly spaced in angle.
std::vector<float> RoundedFaceSamples(float radius, int segments) {
    // For radius 0.12 and 2 segments the angles are 45, 22.5 and 0 degrees, giving -0.5, -0.43 and
    // -0.38, then the same values mirrored. Since tan(45°) is 1, the outermost samples land
    // exactly on the cube's edge.
    const float inner = 0.5f - radius;
    std::vector<float> samples;
    for (int k = segments; k >= 0; --k) {
        const float angle = segments == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(segments) *
                                                        std::numbers::pi_v<float> / 4.0f;
        samples.push_back(-(inner + radius * std::tan(angle)));
    }
    for (int k = static_cast<int>(samples.size()) - 1; k >= 0; --k) samples.push_back(-samples[static_cast<std::size_t>(k)]);
    return samples;
}

// Lays a grid of samples on each of the six faces and pulls every point onto the rounded surface.
// Radius must lie between 0 and 0.5. A radius above 0 needs at least one segment, because with
// none the samples stop at the inner box and neighbouring faces do not meet.
std::shared_ptr<Mesh> MakeBox(std::string name, float radius, int segments) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    const float inner = 0.5f - radius;
    const std::vector<float> samples = RoundedFaceSamples(radius, segments);
    const std::uint32_t count = static_cast<std::uint32_t>(samples.size());
    const std::array<Vector3, 6> normals = {kRight, -kRight, kUp, -kUp, kForward, -kForward};
    for (const Vector3 n : normals) {
        // The second axis must not be parallel to the face normal, or the cross product would be
        // zero.
        const Vector3 v = std::abs(n.y) > 0.5f ? kForward : kUp;
        const Vector3 u = glm::cross(v, n);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (float b : samples) {
            for (float a : samples) {
                const Vector3 flat = n * 0.5f + u * a + v * b;
                // The nearest point of the inner box is the centre of the rounding. With radius
                // 0.12, a corner at 0.5 on each axis has its core at 0.38 and ends up at about
                // 0.38 + 0.12 * 0.577 = 0.45. Points along an edge get the same position and
                // normal from both faces, so shading shows no seam.
                const Vector3 core = glm::clamp(flat, Vector3{-inner}, Vector3{inner});
                const Vector3 out = flat - core;
                // With radius 0 the core equals the flat point, and normalising a zero vector
                // would give NaN; the face normal is used instead.
                const Vector3 normal = glm::length(out) < 1e-6f ? n : glm::normalize(out);
                // u runs to the left as seen from outside, so the texture reads the right way.
                AddVertex(*mesh, core + normal * radius, normal, {0.5f - a, 0.5f + b});
            }
        }
        for (std::uint32_t j = 0; j + 1 < count; ++j) {
            for (std::uint32_t i = 0; i + 1 < count; ++i) {
                const std::uint32_t a = first + j * count + i;
                AddQuad(*mesh, a, a + 1, a + count + 1, a + count);
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextResourceId()) {}

// A mesh without submeshes counts as one covering all indices, whatever index is asked for.
// Otherwise an index out of range throws, and so does a negative one, which turns into a huge
// unsigned value.
SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    return subMeshes.at(static_cast<std::size_t>(index));
}

// Call this after editing vertices or indices; otherwise the GPU copy and the bounds stay as they
// were.
void Mesh::MarkChanged() {
    ++version_;
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = Vector3{0.0f};
        return;
    }
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    boundsMin_ = boundsMax_ = vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built once, on the first call, and shared by all callers, so editing one changes it
    // everywhere. The order must follow the values of PrimitiveType, as the lookup is not range
    // checked.
    static const std::array<std::shared_ptr<Mesh>, 6> primitives = {
        CreateRoundedCube(0.12f, 2), CreateCube(),         CreateQuad(),
        CreatePlane(),               CreateSphere(16, 24), CreateCylinder(24),
    };
    return primitives[static_cast<std::size_t>(type)];
}

std::shared_ptr<Mesh> Mesh::CreateRoundedCube(float radius, int segments) {
    return MakeBox("RoundedCube", radius, segments);
}

std::shared_ptr<Mesh> Mesh::CreateCube() { return MakeBox("Cube", 0.0f, 0); }

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    const Vector3 n = -kForward;
    // C++ leaves the evaluation order of these arguments open, so vertex numbering may differ
    // between compilers. The returned indices still put each corner in its place.
    AddQuad(*mesh, AddVertex(*mesh, {-0.5f, -0.5f, 0}, n, {0, 0}), AddVertex(*mesh, {0.5f, -0.5f, 0}, n, {1, 0}),
            AddVertex(*mesh, {0.5f, 0.5f, 0}, n, {1, 1}), AddVertex(*mesh, {-0.5f, 0.5f, 0}, n, {0, 1}));
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreatePlane() {
    auto mesh = std::make_shared<Mesh>("Plane");
    AddQuad(*mesh, AddVertex(*mesh, {-0.5f, 0, -0.5f}, kUp, {0, 0}), AddVertex(*mesh, {0.5f, 0, -0.5f}, kUp, {1, 0}),
            AddVertex(*mesh, {0.5f, 0, 0.5f}, kUp, {1, 1}), AddVertex(*mesh, {-0.5f, 0, 0.5f}, kUp, {0, 1}));
    mesh->MarkChanged();
    return mesh;
}

// Makes rings + 1 rows of sectors + 1 vertices, 17 * 25 = 425 for 16 and 24. The last column
// repeats the first position with u = 1 instead of 0, so the texture does not run backwards across
// the seam. A solid shape needs at least 2 rings and 3 sectors.
std::shared_ptr<Mesh> Mesh::CreateSphere(int rings, int sectors) {
    auto mesh = std::make_shared<Mesh>("Sphere");
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i <= rings; ++i) {
        const float polar = pi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= sectors; ++j) {
            const float azimuth = 2.0f * pi * static_cast<float>(j) / static_cast<float>(sectors);
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            AddVertex(*mesh, n * 0.5f, n,
                      {static_cast<float>(j) / static_cast<float>(sectors), 1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(sectors + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rings); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sectors); ++j) {
            const std::uint32_t a = i * stride + j;
            // In the first and last rows, one edge of each quad shrinks to the pole. Skipping the
            // triangle on that edge avoids zero-area faces.
            if (i > 0) AddTriangle(*mesh, a, a + 1, a + stride + 1);
            if (i + 1 < static_cast<std::uint32_t>(rings)) AddTriangle(*mesh, a, a + stride + 1, a + stride);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(int sectors) {
    auto mesh = std::make_shared<Mesh>("Cylinder");
    const float pi = std::numbers::pi_v<float>;
    // Side and cap rings share positions but not vertices: side normals point outwards and cap
    // normals up or down, which keeps the rim sharp. Returns the index of the ring's first vertex.
    const auto ring = [&](float y, bool side) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int j = 0; j <= sectors; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(sectors);
            const Vector3 radial{std::cos(2.0f * pi * t), 0.0f, std::sin(2.0f * pi * t)};
            const Vector3 normal = side ? radial : Vector3{0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
            const Vector2 uv = side ? Vector2{t, y + 0.5f} : Vector2{radial.x * 0.5f + 0.5f, radial.z * 0.5f + 0.5f};
            AddVertex(*mesh, radial * 0.5f + Vector3{0.0f, y, 0.0f}, normal, uv);
        }
        return first;
    };
    const std::uint32_t bottom = ring(-0.5f, true);
    const std::uint32_t top = ring(0.5f, true);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sectors); ++j) {
        AddQuad(*mesh, bottom + j, bottom + j + 1, top + j + 1, top + j);
    }
    for (const float y : {-0.5f, 0.5f}) {
        const std::uint32_t rim = ring(y, false);
        const std::uint32_t centre = AddVertex(*mesh, {0.0f, y, 0.0f}, {0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f}, {0.5f, 0.5f});
        // Each cap is a fan around its centre. The same corner order serves top and bottom,
        // because AddTriangle turns each triangle to match its normals.
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sectors); ++j) AddTriangle(*mesh, centre, rim + j, rim + j + 1);
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
