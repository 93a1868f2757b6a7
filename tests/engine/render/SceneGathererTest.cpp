/*
 * Builds small scenes, flattens them with GatherScene into a render list, and checks what each
 * camera is given to draw. The list holds cameras with their own meshes and texts, plus one
 * optional light for the whole scene. The fixture supplies a first camera, so tests add objects,
 * call Gather() and read list.cameras[0]; a second camera appears only where a test creates it.
 * Gathering reads the scene as it stands at the call, so changes made afterwards need a new
 * Gather().
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneGatherer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

class SceneGathererTest : public ::testing::Test {
protected:
    Scene scene;
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();

    MeshRenderer& Renderer(const char* name, Transform* parent = nullptr) {
        // The material takes the object's name, which lets a test tell from a gathered draw which
        // object it came from.
        return scene.CreateObject(name, parent).AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                                                           std::make_shared<Material>(name));
    }
    // With the default empty pose, objects are gathered where their transforms put them.
    RenderList Gather(const DisplayPose& pose = {}) {
        RenderList list;
        GatherScene(scene, pose, list);
        return list;
    }
};

TEST_F(SceneGathererTest, CamerasSeeTheirLayersAndOnlyWhatIsShown) {
    Renderer("shown");
    Renderer("hidden").gameObject().SetActive(false);
    Renderer("off").SetEnabled(false);
    Renderer("other layer").gameObject().SetLayer(5);
    // Clears bit 5 alone, so the camera still sees the default layer but not the object moved to
    // layer 5. The other two are left out for being inactive or disabled, not for their layer.
    camera.SetCullingMask(~(1u << 5));
    const RenderList list = Gather();
    ASSERT_EQ(list.cameras.size(), 1u);
    ASSERT_EQ(list.cameras[0].meshes.size(), 1u);
    EXPECT_EQ(list.cameras[0].meshes[0].material->name, "shown");
    EXPECT_FALSE(list.light);
}

TEST_F(SceneGathererTest, AnOverlayCameraIsMarkedToDrawAfterTheInterface) {
    Renderer("board");
    Renderer("reward").gameObject().SetLayer(6);
    camera.SetCullingMask(~(1u << 6));
    Camera& overlay = scene.CreateObject("Overlay").AddComponent<Camera>();
    overlay.SetCullingMask(1u << 6);
    // The higher depth places this camera after the fixture's one in the list, which the indices
    // below rely on.
    overlay.SetDepth(10.0f);
    overlay.SetDrawsOverUi(true);
    const RenderList list = Gather();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_FALSE(list.cameras[0].overUi);
    EXPECT_TRUE(list.cameras[1].overUi);
    ASSERT_EQ(list.cameras[1].meshes.size(), 1u);
    EXPECT_EQ(list.cameras[1].meshes[0].material->name, "reward");
}

TEST_F(SceneGathererTest, EverySlotDrawsItsSubMeshAndTheLastOneRepeats) {
    // Works on a copy, so that splitting it into sub-meshes does not alter the mesh that
    // Primitive() returned.
    auto mesh = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Cube));
    // Each pair is a start and a count: the cube's 36 indices are split into one face of 6 and the
    // other 30.
    mesh->subMeshes = {{0, 6}, {6, 30}};
    MeshRenderer& renderer = Renderer("piece");
    renderer.mesh = mesh;
    // Three materials for two sub-meshes: slot 2 has no range of its own and draws the last one
    // again, starting at index 6. Its null material still yields a draw.
    renderer.SetSharedMaterials({std::make_shared<Material>("back"), std::make_shared<Material>("front"), nullptr});
    const RenderList list = Gather();
    const auto& draws = list.cameras[0].meshes;
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].range.indexCount, 6u);
    EXPECT_EQ(draws[1].range.indexStart, 6u);
    EXPECT_EQ(draws[2].range.indexStart, 6u);
    EXPECT_EQ(draws[2].material, nullptr);  // drawn with the default look
}

TEST_F(SceneGathererTest, ADisplayedPoseMovesTheObjectAndItsChildren) {
    MeshRenderer& body = Renderer("body");
    body.transform().SetLocalScale(Vector3{2.0f});
    MeshRenderer& child = Renderer("child", &body.transform());
    child.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const DisplayPose pose = [](const GameObject& o, Vector3& p, Quaternion& q) {
        // Returning false keeps the object's own transform. The child takes this path and still
        // moves, because it is placed relative to its parent's displayed pose.
        if (o.name() != "body") return false;
        p = {5.0f, 0.0f, 0.0f};
        q = AngleAxis(90.0f, kForward);
        return true;
    };
    const RenderList list = Gather(pose);
    const auto& draws = list.cameras[0].meshes;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(Vector3(draws[0].model[3]), (Vector3{5.0f, 0.0f, 0.0f}));
    // One unit up in the body's space, turned a quarter about z and doubled: two units along -x.
    const Vector3 childAt = Vector3(draws[1].model[3]);
    // The offset of -2 is added to the body's displayed x of 5, giving 3. The scale of 2 comes
    // from the body's transform, since a pose replaces only position and rotation.
    EXPECT_NEAR(childAt.x, 3.0f, 1e-4f);
    EXPECT_NEAR(childAt.y, 0.0f, 1e-4f);
}

TEST_F(SceneGathererTest, TextFacesAlongItsTransformAndTheFirstLightShines) {
    GameObject& face = scene.CreateObject("face");
    face.transform().SetPosition({0.0f, 0.0f, 2.0f});
    // The text's forward axis points down, and its quads face the opposite way, so the normal
    // comes out as +y.
    face.transform().SetRotation(LookRotation(-kUp, kForward));  // printed on a top face
    auto& text = face.AddComponent<TextMesh>();
    text.text = "64";
    GameObject& sun = scene.CreateObject("sun");
    sun.AddComponent<Light>().SetEnabled(false);
    scene.CreateObject("moon").AddComponent<Light>().intensity = 0.5f;
    const RenderList list = Gather();
    const auto& quads = list.cameras[0].texts;
    // One quad for each of the two glyphs in "64".
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].normal.y, 1.0f, 1e-5f);
    for (const Vector3& corner : quads[0].corners) EXPECT_NEAR(corner.y, 0.0f, 1e-5f);
    ASSERT_TRUE(list.light);
    // The disabled sun is passed over although it was created first, and the moon's intensity
    // arrives already multiplied into the colour.
    EXPECT_NEAR(list.light->color.r, 0.5f, 1e-5f);
}

// A cube's number fading out as it merges (its fade does not stop at 0) leaves no ghost outline.
TEST_F(SceneGathererTest, ATextsOutlineFadesWithItAndNoAlphaFallsBelowTransparent) {
    GameObject& label = scene.CreateObject("label");
    label.transform().SetPosition({0.0f, 0.0f, 2.0f});
    auto& text = label.AddComponent<TextMesh>();
    text.text = "8";
    text.outlineColor = {0.0f, 0.0f, 0.0f, 0.8f};
    text.outlineWidth = 0.1f;
    const struct {
        // The outline's alpha is its own 0.8 times the text's: 0.5 * 0.8 = 0.4. A text alpha of
        // -0.3 is clamped, so both come out as 0.
        float alpha, fill, outline;
    } cases[] = {{1.0f, 1.0f, 0.8f}, {0.5f, 0.5f, 0.4f}, {-0.3f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        text.color.a = c.alpha;
        const RenderList list = Gather();
        ASSERT_EQ(list.cameras[0].texts.size(), 1u);
        EXPECT_FLOAT_EQ(list.cameras[0].texts[0].color.a, c.fill) << c.alpha;
        EXPECT_FLOAT_EQ(list.cameras[0].texts[0].outlineColor.a, c.outline) << c.alpha;
    }
}

}  // namespace
}  // namespace engine
