/*
 * Tests how a mesh renderer trades a shared material for a private copy, and when a material
 * counts as transparent. Two cubes start out on the same red material. The shared getters leave a
 * slot as it is, while material(), GetMaterial() and materials() put a copy into it, so later
 * shared reads return that copy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    Scene scene;
    std::shared_ptr<Material> red = std::make_shared<Material>("Red", Color{1, 0, 0, 1});
    MeshRenderer& a = scene.CreateObject("a").AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), red);
    MeshRenderer& b = scene.CreateObject("b").AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), red);
};

TEST_F(MaterialTest, InstanceIsCopiedOnFirstAccessAndTouchesOnlyItsRenderer) {
    const auto& instance = a.material();
    ASSERT_NE(instance, red);
    EXPECT_EQ(instance->name, "Red");
    instance->color = Color{1.0f};
    EXPECT_EQ(red->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.sharedMaterial(), red);
    EXPECT_EQ(a.material(), instance);        // copied once
    EXPECT_EQ(a.sharedMaterial(), instance);  // the renderer now draws its own copy
}

TEST_F(MaterialTest, AssigningASharedMaterialDropsTheInstance) {
    const auto first = a.material();
    a.SetSharedMaterial(red);
    EXPECT_EQ(a.sharedMaterial(), red);
    const auto second = a.material();
    // The new copy is made from red again; the first instance is not reused, although the variable
    // first still keeps it alive.
    EXPECT_NE(second, red);
    EXPECT_NE(second, first);
}

TEST_F(MaterialTest, SlotsAreCopiedOneByOneAndMissingOnesGiveNone) {
    auto front = std::make_shared<Material>("Front");
    a.SetSharedMaterials({red, front, nullptr});
    const auto& own = a.GetMaterial(1);
    EXPECT_NE(own, front);
    // This has to be read before materials() below, which copies slot 0 as well.
    EXPECT_EQ(a.sharedMaterials()[0], red);  // slot 0 untouched
    EXPECT_EQ(a.GetMaterial(2), nullptr);
    EXPECT_EQ(a.GetMaterial(3), nullptr);
    EXPECT_EQ(a.GetMaterial(-1), nullptr);
    EXPECT_EQ(a.materials().size(), 3u);
    EXPECT_NE(a.sharedMaterials()[0], red);  // materials() copies every slot
}

TEST(MaterialLookTest, SeeThroughColoursAndTexturesBlend) {
    Material m;
    EXPECT_FALSE(m.transparent());
    m.color.a = 0.5f;
    EXPECT_TRUE(m.transparent());
    m.color.a = 1.0f;
    m.mainTexture = std::make_shared<Texture>("Solid", 2, 1);
    // Two pixels of four channel bytes each make 8 bytes, all at 255, so the texture starts fully
    // opaque and any blending must come from the later write.
    m.mainTexture->pixels().assign(8, 255);
    m.mainTexture->MarkChanged();
    EXPECT_FALSE(m.transparent());
    m.mainTexture->pixels()[7] = 128;  // the second pixel's alpha
    m.mainTexture->MarkChanged();
    EXPECT_TRUE(m.transparent());
}

}  // namespace
}  // namespace engine
