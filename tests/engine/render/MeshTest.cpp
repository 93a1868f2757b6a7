#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveType> {};

// The renderer culls by winding, so every face of a shape around the origin must wind outwards,
// agree with its normals, and the shape must fill the unit box.
TEST_P(PrimitiveTest, FacesWindOutwardsAlongTheirNormalsInsideTheUnitBox) {
    const auto mesh = Mesh::Primitive(GetParam());
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    const bool flat = GetParam() == PrimitiveType::Quad || GetParam() == PrimitiveType::Plane;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const Vertex& a = mesh->vertices[mesh->indices[i]];
        const Vertex& b = mesh->vertices[mesh->indices[i + 1]];
        const Vertex& c = mesh->vertices[mesh->indices[i + 2]];
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-9f) continue;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        if (!flat) {
            EXPECT_GT(glm::dot(face, a.position + b.position + c.position), 0.0f) << "triangle " << i / 3;
        }
    }
    for (const Vertex& v : mesh->vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMax().x, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMin().x, -0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest,
                         ::testing::Values(PrimitiveType::RoundedCube, PrimitiveType::Cube, PrimitiveType::Quad,
                                           PrimitiveType::Plane, PrimitiveType::Sphere, PrimitiveType::Cylinder));

TEST(MeshTest, RoundedCubeKeepsFlatFacesAndRoundsItsCorners) {
    const auto mesh = Mesh::CreateRoundedCube(0.1f, 4);
    bool flatCentre = false;
    float cornerDistance = 0.0f;
    for (const Vertex& v : mesh->vertices) {
        if (v.position == Vector3{0.0f, 0.0f, 0.5f} || (std::abs(v.position.z - 0.5f) < 1e-6f && v.normal == kForward)) {
            flatCentre = true;
        }
        cornerDistance = std::max(cornerDistance, glm::length(v.position));
    }
    EXPECT_TRUE(flatCentre);
    // The corner sits on a sphere of radius 0.1 around (0.4, 0.4, 0.4), inside the sharp corner.
    EXPECT_NEAR(cornerDistance, glm::length(Vector3{0.4f}) + 0.1f, 1e-4f);
    EXPECT_LT(cornerDistance, glm::length(Vector3{0.5f}));
}

}  // namespace
}  // namespace engine
