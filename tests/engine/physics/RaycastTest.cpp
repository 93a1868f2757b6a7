#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::testing
