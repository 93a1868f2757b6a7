#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Down the z axis from the origin: a box on layer 0 at z = 5, a trigger on layer 8 at z = 8,
// a box on layer 8 at z = 10 and a body on layer 3 at z = 15.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        StaticBox("Near", {0, 0, 5});
        GameObject& trigger = StaticBox("Trigger", {0, 0, 8});
        trigger.GetComponent<Collider>()->SetTrigger(true);
        trigger.SetLayer(8);
        StaticBox("Plane", {0, 0, 10}).SetLayer(8);
        Rigidbody& body = Cube("Body", {0, 0, 15});
        body.SetKinematic(true);
        body.gameObject().SetLayer(3);
    }
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
};

TEST_F(RaycastTest, FindsTheNearestSolidCollider) {
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RaycastTest, MaskOfLayerEightSeesOnlyLayerEightAndNoTriggers) {
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, 1 << 8, hit));
    EXPECT_EQ(hit.gameObject->name(), "Plane");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(RaycastTest, ReportsTheBodyAndStopsAtMaxDistance) {
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, 1 << 3, hit));
    EXPECT_EQ(hit.rigidbody, hit.gameObject->GetComponent<Rigidbody>());
    EXPECT_FALSE(Physics::Raycast(ray, 14.0f, 1 << 3, hit));
}

TEST_F(RaycastTest, SeesTransformsMovedSinceTheLastStep) {
    scene().Find("Near")->transform().SetPosition({0, 0, 2});
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

// Bullet boxes bodies before it moves them, and a body that falls asleep in a step is boxed no
// more: a ray after the step must still find each where the step left it.
TEST_F(RaycastTest, FindsBodiesWhereTheLastStepLeftThemAwakeOrJustAsleep) {
    Floor();
    Rigidbody& falling = Cube("Falling", {-3, 4, 0});
    Rigidbody& settling = Cube("Settling", {3, 0.5f, 0});
    for (int step = 0; step < 400 && !settling.IsSleeping(); ++step) world().FixedStep();
    ASSERT_TRUE(settling.IsSleeping());
    for (Rigidbody* body : {&falling, &settling}) {
        const Vector3 at = body->position();
        const Ray down{{at.x, at.y + 3.0f, at.z}, {0, -1, 0}};
        ASSERT_TRUE(Physics::Raycast(down, 100.0f, Physics::kAllLayers, hit)) << body->name();
        EXPECT_EQ(hit.gameObject, &body->gameObject());
        EXPECT_NEAR(hit.point.y, at.y + 0.5f, 1e-3f) << body->name();
    }
}

// A kinematic body without a collider stays out of Bullet; whatever it did there, once it has a
// collider it is where and as large as its transform says.
TEST_F(RaycastTest, ABodyThatGetsAColliderIsWhereAndAsLargeAsItsTransform) {
    GameObject& ghost = scene().CreateObject("Ghost");
    ghost.SetLayer(9);
    ghost.AddComponent<Rigidbody>().SetKinematic(true);
    for (float z : {7.0f, 3.0f}) {
        ghost.transform().SetPosition({0, 0, z});
        ghost.transform().SetLocalScale(Vector3{z / 3.0f});
        world().FixedStep();
    }
    ghost.AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, 1 << 9, hit));
    EXPECT_EQ(hit.gameObject, &ghost);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

// A fan of rays over a turned cube on the floor and a ball beside it, many of them grazing an
// edge: each must hit what a fine march along the ray reaches first, where it reaches it.
TEST(RaycastNearestTest, EveryRayHitsWhatItReachesFirst) {
    SceneDriver driver;
    GameObject& floor = driver.scene.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    GameObject& cube = driver.scene.CreateObject("Cube");
    const Quaternion turn = Euler({20, 35, 10});
    cube.transform().SetPositionAndRotation({0, 0.9f, 0}, turn);
    cube.AddComponent<BoxCollider>().SetSize({1.2f, 1.2f, 1.2f});
    GameObject& ball = driver.scene.CreateObject("Ball");
    ball.transform().SetPosition({1.6f, 0.6f, 0.3f});
    ball.AddComponent<SphereCollider>().SetRadius(0.6f);

    // How deep a point is inside each shape (negative outside), by its own geometry.
    auto depthInCube = [&](Vector3 p) {
        const Vector3 local = glm::inverse(turn) * (p - Vector3{0, 0.9f, 0});
        return 0.6f - std::max({std::abs(local.x), std::abs(local.y), std::abs(local.z)});
    };
    auto depthInBall = [](Vector3 p) { return 0.6f - glm::length(p - Vector3{1.6f, 0.6f, 0.3f}); };
    auto depthInFloor = [](Vector3 p) { return std::min(-p.y, 10.0f - std::max(std::abs(p.x), std::abs(p.z))); };

    const Vector3 eye{-2.0f, 4.0f, -5.0f};
    int checked = 0;
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const Vector3 target{-1.5f + 0.09f * i, 0.0f, -1.5f + 0.09f * j};
            const Ray ray{eye, glm::normalize(target - eye)};
            std::optional<float> first;
            const GameObject* expected = nullptr;
            std::vector<const GameObject*> grazed;  // passed within 0.03 before the first hit
            for (float t = 0.0f; t < 20.0f && !first; t += 0.002f) {
                const Vector3 p = ray.origin + ray.direction * t;
                for (auto [object, depth] : {std::pair{&cube, depthInCube(p)}, std::pair{&ball, depthInBall(p)},
                                             std::pair{&floor, depthInFloor(p)}}) {
                    if (depth > -0.03f && depth < 0.0f) grazed.push_back(object);
                    if (depth < 0.0f || first) continue;
                    first = t;
                    expected = object;
                }
            }
            bool clear = std::all_of(grazed.begin(), grazed.end(), [&](const GameObject* g) { return g == expected; });
            if (first) {
                const Vector3 ahead = ray.origin + ray.direction * (*first + 0.05f);
                clear = clear && (expected == &cube   ? depthInCube(ahead)
                                  : expected == &ball ? depthInBall(ahead)
                                                      : depthInFloor(ahead)) > 0.01f;
            }
            if (!first || !clear) continue;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(ray, 100.0f, Physics::kAllLayers, hit)) << i << "," << j;
            EXPECT_EQ(hit.gameObject, expected) << i << "," << j;
            EXPECT_NEAR(hit.distance, *first, 0.02f) << i << "," << j;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1500);
}

}  // namespace
}  // namespace engine::testing
