/*
 * Checks which contact calls objects receive, when, and what the calls tell them. Most tests place
 * boxes with the fixture, attach listeners, run the clock and compare the shared log; clearing the
 * log between phases leaves only the calls of the phase under test. Logs with several entries are
 * sorted first because the order between objects within a step is not fixed. Small probe
 * behaviours keep the collision data itself where names are not enough.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, ContactIsReportedOnceOnEnterAndOnceOnExitToBothObjects) {
    ContactLog& floor = Listen(Floor());
    Rigidbody& cube = Cube("Cube", {0, 1, 0});
    ContactLog& cubeLog = Listen(cube.gameObject());

    RunSeconds(4.0);  // lands, settles and falls asleep
    EXPECT_EQ(Sorted(log), Sorted({"Floor enter Cube", "Cube enter Floor"}));
    EXPECT_TRUE(cube.IsSleeping());
    const int stays = cubeLog.stays;
    RunSeconds(0.1);
    // Five stays in 0.1 s means one for each fixed step of 0.02 s, not one for each rendered
    // frame.
    EXPECT_EQ(cubeLog.stays, stays + 5) << "stay every step, asleep or not";
    EXPECT_EQ(floor.stays, cubeLog.stays);

    log.clear();
    cube.transform().SetPosition({0, 5, 0});
    RunSeconds(0.1);
    EXPECT_EQ(Sorted(log), Sorted({"Floor exit Cube", "Cube exit Floor"}));
}

// Sees the contact as the receiver does.
class CollisionProbe : public Behaviour {
public:
    // Holds copies, so the tests can look at the contacts after the run that delivered them.
    std::vector<Collision> entered;
    void OnCollisionEnter(const Collision& collision) override { entered.push_back(collision); }
};

TEST_F(PhysicsTest, CollisionNamesTheOtherObjectWithNormalsPointingAtTheReceiver) {
    GameObject& floor = Floor();
    auto& floorProbe = floor.AddComponent<CollisionProbe>();
    Rigidbody& cube = Cube("Cube", {0, 1, 0});
    auto& cubeProbe = cube.gameObject().AddComponent<CollisionProbe>();
    RunSeconds(1.0);

    ASSERT_EQ(cubeProbe.entered.size(), 1u);
    const Collision& seenByCube = cubeProbe.entered.front();
    EXPECT_EQ(seenByCube.gameObject, &floor);
    EXPECT_EQ(seenByCube.collider, floor.GetComponent<Collider>());
    EXPECT_EQ(seenByCube.rigidbody, nullptr);
    ASSERT_FALSE(seenByCube.contacts.empty());
    EXPECT_NEAR(seenByCube.contacts.front().normal.y, 1.0f, 1e-3f);
    // The velocity is the other object's minus the receiver's: zero for the floor minus a negative
    // fall speed gives a positive y.
    EXPECT_GT(seenByCube.relativeVelocity.y, 1.0f) << "the floor rushes up at the falling cube";

    ASSERT_EQ(floorProbe.entered.size(), 1u);
    const Collision& seenByFloor = floorProbe.entered.front();
    EXPECT_EQ(seenByFloor.gameObject, &cube.gameObject());
    EXPECT_EQ(seenByFloor.rigidbody, &cube);
    EXPECT_NEAR(seenByFloor.contacts.front().normal.y, -1.0f, 1e-3f);
}

// Keeps the contacts of the last stay.
class StayProbe : public Behaviour {
public:
    std::vector<ContactPoint> contacts;
    void OnCollisionStay(const Collision& collision) override { contacts = collision.contacts; }
};

TEST_F(PhysicsTest, ASleepingPairKeepsItsContactsUntilAStaticColliderIsMovedAway) {
    GameObject& floor = Floor();
    Rigidbody& cube = Cube("Cube", {0, 1, 0});
    Listen(cube.gameObject());
    auto& probe = cube.gameObject().AddComponent<StayProbe>();
    RunSeconds(4.0);
    ASSERT_TRUE(cube.IsSleeping());
    const std::vector<ContactPoint> asleep = probe.contacts;
    // One contact for each corner of the cube's bottom face. The size is asserted because the loop
    // below indexes both lists together.
    ASSERT_EQ(asleep.size(), 4u);
    RunSeconds(1.0);
    ASSERT_EQ(probe.contacts.size(), asleep.size());
    for (std::size_t i = 0; i < asleep.size(); ++i) {
        // Exact equality is meant: a sleeping pair repeats its stored contacts, so not even
        // rounding may differ.
        EXPECT_EQ(probe.contacts[i].point, asleep[i].point);
        EXPECT_EQ(probe.contacts[i].normal, asleep[i].normal);
    }

    log.clear();
    floor.transform().SetPosition({0, -50, 0});  // the cube sleeps on, over nothing
    RunSeconds(0.5);
    EXPECT_EQ(log, Log{"Cube exit Floor"});
}

TEST_F(PhysicsTest, AListenerAddedOnABoardLongAtRestHearsItsStaysFromTheNextStep) {
    Floor();
    Rigidbody& cube = Cube("Cube", {0, 0.5f, 0});
    RunSeconds(4.0);  // nobody has wanted a stay for seconds
    ASSERT_TRUE(cube.IsSleeping());
    // Added after the cube fell asleep, so the listener gets no help from a new contact; all five
    // steps must still reach it.
    ContactLog& late = Listen(cube.gameObject());
    RunSeconds(0.1);
    EXPECT_EQ(late.stays, 5);
}

TEST_F(PhysicsTest, KinematicBodyTouchingASleepingDynamicOneIsReportedToBoth) {
    Floor();
    Rigidbody& resting = Cube("Resting", {0, 0.5f, 0});
    Listen(resting.gameObject());
    RunSeconds(3.0);
    ASSERT_TRUE(resting.IsSleeping());

    Rigidbody& held = Cube("Held", {0, 3, 0});
    held.SetKinematic(true);
    Listen(held.gameObject());
    log.clear();
    // The resting cube's top is at y = 1 and the held one reaches 0.5 below its centre, so they
    // meet at y = 1.5. The loop ends slightly lower, with a small overlap.
    for (float y = 3.0f; y > 1.4f; y -= 0.05f) {
        held.MovePosition({0, y, 0});
        world().FixedStep();
    }
    EXPECT_EQ(Sorted(log), Sorted({"Resting enter Held", "Held enter Resting"}));
}

TEST_F(PhysicsTest, TriggerFiresOnceWhenATaggedCubeEntersAndOnceWhenItLeaves) {
    Floor();
    // The zone spans y from 0 to 2 and x from -1.5 to 1.5, so a cube resting at y = 0.5 is still
    // inside it.
    GameObject& zone = StaticBox("Zone", {0, 1, 0}, {3, 2, 3});
    zone.GetComponent<Collider>()->SetTrigger(true);
    Listen(zone);
    Rigidbody& cube = Cube("Cube", {0, 4, 0});
    cube.gameObject().SetTag("Cube3D");
    Listen(cube.gameObject());

    RunSeconds(3.0);  // falls through the zone and comes to rest inside it
    EXPECT_EQ(Sorted(log), Sorted({"Zone trigger-enter Cube", "Cube trigger-enter Zone", "Cube enter Floor"}));
    EXPECT_NEAR(cube.position().y, 0.5f, 0.02f) << "triggers do not stop bodies";

    log.clear();
    // At x = 6 the cube has left the zone but still lies on the floor, which reaches x = 10. That
    // is why no floor exit is expected beside the trigger exits.
    cube.transform().SetPosition({6, 0.5f, 0});
    RunSeconds(0.1);
    EXPECT_EQ(Sorted(log), Sorted({"Zone trigger-exit Cube", "Cube trigger-exit Zone"}));
}

TEST_F(PhysicsTest, TriggerIgnoresStaticColliders) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {3, 3, 3});
    zone.GetComponent<Collider>()->SetTrigger(true);
    Listen(zone);
    Listen(StaticBox("Wall", {0, 0, 0}));
    RunSeconds(0.5);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, LayersTheMatrixSeparatesPassThroughEachOtherAtOnce) {
    Physics::SetLayerName(9, "Ghosts");
    const int ghosts = Physics::NameToLayer("Ghosts");
    ASSERT_EQ(ghosts, 9);
    Physics::IgnoreLayerCollision(0, ghosts);
    // Asked with the layers swapped, since a pair is ignored in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ghosts, 0));

    Listen(Floor());
    Rigidbody& ghost = Cube("Ghost", {0, 1, 0});
    ghost.gameObject().SetLayer(ghosts);
    Rigidbody& solid = Cube("Solid", {3, 0.5f, 0});
    RunSeconds(1.0);
    EXPECT_LT(ghost.position().y, -1.0f) << "fell through the floor";
    EXPECT_NEAR(solid.position().y, 0.5f, 0.02f);
    EXPECT_EQ(log, Log{"Floor enter Solid"});

    log.clear();
    solid.gameObject().SetLayer(ghosts);
    RunSeconds(0.5);
    EXPECT_LT(solid.position().y, 0.0f) << "a new layer applies to the contact it already had";
    EXPECT_EQ(log, Log{"Floor exit Solid"});

    Rigidbody& late = Cube("Late", {-3, 0.5f, 0});
    late.gameObject().SetLayer(10);
    // The cube first gets half a second on the floor, so the matrix change has an existing contact
    // to end.
    RunSeconds(0.5);
    Physics::IgnoreLayerCollision(0, 10);
    RunSeconds(0.5);
    EXPECT_LT(late.position().y, 0.0f) << "so does a change of the matrix";
}

TEST_F(PhysicsTest, DisabledColliderLeavesTheWorldAtOnceAndRejoinsWithAFreshEnter) {
    Listen(Floor());
    Rigidbody& cube = Cube("Cube", {0, 0.5f, 0});
    RunSeconds(0.5);
    log.clear();

    Collider& box = *cube.GetComponent<Collider>();
    box.SetEnabled(false);
    RunSeconds(0.2);
    EXPECT_LT(cube.position().y, 0.4f) << "nothing holds it up";
    EXPECT_TRUE(log.empty()) << "leaving the world ends contacts silently";

    // The cube has sunk below the floor's top by now. Lifting it clear before the collider returns
    // lets it drop the last 0.1 and touch afresh, instead of rejoining inside the floor.
    cube.transform().SetPosition({0, 0.6f, 0});
    box.SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_EQ(log, Log{"Floor enter Cube"});
}

// Freezes itself and its partner and destroys the partner, as a merge does.
class Merger : public Behaviour {
public:
    int merges = 0;
    void OnCollisionEnter(const Collision& collision) override {
        // Static objects have no body to freeze, so touching one is not a merge.
        if (!collision.rigidbody) return;
        ++merges;
        GetComponent<Rigidbody>()->SetKinematic(true);
        collision.rigidbody->SetKinematic(true);
        gameObject().SetLayer(9);
        // Runs while contact calls are still being delivered. The partner may not have had its own
        // call yet, so its removal must not cut that call off.
        gameObject().scene().Destroy(*collision.gameObject);
        gameObject().scene().CreateObject("Spawned").AddComponent<BoxCollider>();
    }
};

TEST_F(PhysicsTest, HandlersMayFreezeDestroyAndCreateDuringDelivery) {
    // The merged cube moves itself to layer 9 while the box it spawns stays on layer 0, so with
    // this pair ignored the two do not collide.
    Physics::IgnoreLayerCollision(0, 9);
    Rigidbody& a = Cube("A", {0, 0, 0});
    auto& merger = a.gameObject().AddComponent<Merger>();
    Rigidbody& b = Cube("B", {1.5f, 0, 0});
    Listen(b.gameObject());
    for (Rigidbody* body : {&a, &b}) body->SetUseGravity(false);
    // The faces start 0.5 apart, so at speed 3 the cubes meet after about 0.17 s, well within the
    // run.
    b.SetVelocity({-3, 0, 0});

    RunSeconds(1.0);
    EXPECT_EQ(merger.merges, 1);
    EXPECT_EQ(log, Log{"B enter A"}) << "the partner still hears of the contact in its step";
    EXPECT_EQ(scene().Find("B"), nullptr);
    EXPECT_TRUE(a.isKinematic());
}

}  // namespace
}  // namespace engine::testing
