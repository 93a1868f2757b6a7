/*
 * Checks the camera's conversions between world and screen, and how the main camera is chosen.
 * Round trips at several poses show that projecting and unprojecting agree, while a table of
 * computed points pins the absolute results, which a round trip would miss if both directions
 * shared an error. Screen size is set before each conversion because it gives the aspect ratio.
 * Screen points hold pixels from the lower left corner in x and y, and depth in front of the
 * camera in z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/VirtualClock.h"

using namespace engine;

namespace {

struct Pose {
    const char* name;
    bool orthographic;
    int width;
    int height;
    Vector3 position;
    Vector3 euler;
};

// The camera belongs to the scene, so the returned reference is good only while the scene and the
// object live.
Camera& MakeCamera(Scene& scene, bool orthographic, Vector3 position = Vector3{0.0f}, Vector3 euler = Vector3{0.0f}) {
    GameObject& object = scene.CreateObject("Camera");
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(orthographic);
    return camera;
}

// Takes away the part of the offset that lies along the ray and measures what is left, which is
// right only for a direction of length 1. It measures to the endless line, so a point behind the
// origin can also give 0; the caller checks the side separately.
float DistanceToRay(const Ray& ray, Vector3 point) {
    const Vector3 along = ray.direction * glm::dot(point - ray.origin, ray.direction);
    return glm::length(point - ray.origin - along);
}

class CameraRoundTrip : public testing::TestWithParam<Pose> {};

// Projection (through the render matrices) and unprojection (through the frustum's geometry)
// are written independently; each must undo the other.
TEST_P(CameraRoundTrip, ScreenPointAndRayAgree) {
    const Pose& pose = GetParam();
    Screen::SetSize(pose.width, pose.height);
    Scene scene;
    const Camera& camera = MakeCamera(scene, pose.orthographic, pose.position, pose.euler);
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();

    // Offsets are in the camera's own space, with z as the depth ahead, and are turned into world
    // space by its rotation.
    for (const Vector3 offset : {Vector3{0, 0, 10}, Vector3{2, 1, 6}, Vector3{-2.5f, 0.5f, 15}, Vector3{1, -1.5f, 3}}) {
        const Vector3 world = eye + camera.transform().rotation() * offset;
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // Depth is measured along the camera's forward axis, not along the slanted line to the
        // point, so it equals the offset's z.
        EXPECT_NEAR(screen.z, offset.z, 1e-3f) << pose.name;

        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        EXPECT_LT(DistanceToRay(ray, world), 1e-3f) << pose.name;
        EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0.0f) << pose.name;
        // Rays start on the near plane and not at the eye.
        EXPECT_NEAR(glm::dot(ray.origin - eye, forward), camera.nearClipPlane(), 1e-3f) << pose.name;
        // Orthographic rays are parallel, so each one points along forward wherever it starts on
        // the screen.
        if (pose.orthographic) {
            EXPECT_LT(glm::length(ray.direction - forward), 1e-5f) << pose.name;
        }

        // The depth kept in screen.z is what makes this reversible; x and y alone describe a whole
        // ray.
        EXPECT_LT(glm::length(camera.ScreenToWorldPoint(screen) - world), 1e-3f) << pose.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraRoundTrip,
    testing::Values(Pose{"perspective portrait", false, 1080, 1920, {0, 12, -6}, {60, 0, 0}},
                    Pose{"perspective landscape", false, 1920, 1080, {1, 2, -10}, {10, 20, 5}},
                    Pose{"orthographic portrait", true, 1080, 1920, {0, 20, 4}, {90, 0, 0}},
                    Pose{"orthographic landscape", true, 1920, 1080, {-3, 1, -8}, {-15, 30, 0}}));

struct KnownPoint {
    bool orthographic;
    int width;
    int height;
    Vector3 world;
    Vector3 screen;
};

// A camera at the origin looking down +z, perspective with 60 degrees vertically, orthographic
// with half-height 5: the frustum's edges land on the screen's edges, and +x shows to the right.
TEST(CameraProjection, FrustumEdgesLandOnScreenEdges) {
    // Half of the 60 degree vertical view: at depth 10 the upper edge lies 10 * tan30, about 5.77,
    // above the axis. Widths are that half-height times width over height.
    const float tan30 = std::tan(glm::radians(30.0f));
    const float portrait = 1080.0f / 1920.0f;
    const float landscape = 1920.0f / 1080.0f;
    // In the last row the half-width is 5 * 0.5625 = 2.8125 and x is 2.5 * 0.5625 = 1.40625, half
    // of it, so the point lands at 540 + 270 = 810. In the fifth, x = 1 is divided by a half-width
    // of about 5.13, giving roughly 960 + 187 = 1147.
    const KnownPoint points[] = {
        {false, 1080, 1920, {0, 0, 10}, {540, 960, 10}},
        {false, 1080, 1920, {0, 10 * tan30, 10}, {540, 1920, 10}},
        {false, 1080, 1920, {10 * tan30 * portrait, 0, 10}, {1080, 960, 10}},
        {false, 1920, 1080, {-4 * tan30 * landscape, -4 * tan30, 4}, {0, 0, 4}},
        {false, 1920, 1080, {1, 0, 5}, {960 + 960 / (5 * tan30 * landscape), 540, 5}},
        {true, 1920, 1080, {5 * landscape, 5, 3}, {1920, 1080, 3}},
        {true, 1920, 1080, {-5 * landscape, -5, 7}, {0, 0, 7}},
        {true, 1080, 1920, {2.5f * portrait, 0, 1}, {810, 960, 1}},
    };
    for (const KnownPoint& p : points) {
        Screen::SetSize(p.width, p.height);
        Scene scene;
        const Camera& camera = MakeCamera(scene, p.orthographic);
        const Vector3 screen = camera.WorldToScreenPoint(p.world);
        EXPECT_NEAR(screen.x, p.screen.x, 0.05f) << p.orthographic << " " << p.width;
        EXPECT_NEAR(screen.y, p.screen.y, 0.05f) << p.orthographic << " " << p.width;
        EXPECT_NEAR(screen.z, p.screen.z, 1e-4f);
    }
}

TEST(CameraMain, IsTheEnabledTaggedCameraUnlessSetExplicitly) {
    Scene scene;
    Camera& tagged = MakeCamera(scene, false);
    tagged.gameObject().SetTag("MainCamera");
    Camera& other = MakeCamera(scene, true);
    // The second camera is enabled too, but without the tag it is not picked.
    EXPECT_EQ(Camera::main(), &tagged);

    Camera::SetMain(&other);
    EXPECT_EQ(Camera::main(), &other);
    scene.Destroy(other.gameObject());
    // A frame is run so that the removal has taken effect. The explicit choice then lapses and the
    // tagged camera is main again.
    testsupport::VirtualClock(scene).RunFrames(1);
    EXPECT_EQ(Camera::main(), &tagged);

    tagged.SetEnabled(false);
    // With its only remaining camera disabled, the scene has no main one, so callers must be ready
    // for null. allCameras leaves out disabled cameras as well.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
