/*
 * Jumps tagged visitors into and out of a trigger box and reads the result from the animator on
 * the door object. The fixture links the zone's DoorsTrigger to the Door, whose object carries the
 * animator with its two states. Each test lets a few frames pass after every move, because
 * entering and leaving are noticed while frames run, and not by the call that sets the position.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/cubes/Door.h"
#include "game/cubes/DoorsTrigger.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
namespace {

using engine::Vector3;

// A door zone whose door's animator goes to "Opened" or "Closed" on its triggers, from whichever
// state it is in, and visitors that are only ever put somewhere.
class DoorsTriggerTest : public ::testing::Test {
protected:
    DoorsTriggerTest() {
        engine::GameObject& doorObject = scene.CreateObject("Door");
        animator = &doorObject.AddComponent<engine::Animator>();
        animator->AddState("Closed", {});
        animator->AddState("Opened", {});
        animator->AddTransition({"", "Opened", engine::AnimatorTransition::When::Trigger, "Open"});
        animator->AddTransition({"", "Closed", engine::AnimatorTransition::When::Trigger, "Close"});
        engine::GameObject& zone = scene.CreateObject("DoorZone");
        zone.transform().SetPosition({0.0f, 1.0f, 0.0f});
        auto& volume = zone.AddComponent<engine::BoxCollider>();
        // Centred on (0, 1, 0), the box covers x from -2 to 2, y from 0 to 2 and z from -1 to 1. A
        // visitor at z = 5 is therefore outside and one at z = 0 inside.
        volume.SetSize({4.0f, 2.0f, 2.0f});
        volume.SetTrigger(true);
        zone.AddComponent<DoorsTrigger>().door = doorObject.AddComponent<Door>();
    }

    engine::GameObject& Visitor(Vector3 position, const char* tag) {
        engine::GameObject& visitor = scene.CreateObject("Visitor");
        visitor.SetTag(tag);
        visitor.transform().SetPosition(position);
        visitor.AddComponent<engine::BoxCollider>();
        // Kinematic bodies are not pulled down by gravity, so a visitor stays exactly where the
        // test put it.
        visitor.AddComponent<engine::Rigidbody>().SetKinematic(true);
        return visitor;
    }
    // Steps of 1/30 s, so the usual three frames make 0.1 s.
    void RunFrames(int frames) { clock.RunFrames(frames, 1.0 / 30.0); }

    engine::Scene scene;
    engine::Animator* animator = nullptr;
    testsupport::VirtualClock clock{scene};
};

TEST_F(DoorsTriggerTest, TheFirstCubeToLeaveClosesTheDoorEvenWithAnotherStillInside) {
    engine::GameObject& first = Visitor({-1.0f, 1.0f, 5.0f}, "Cube3D");
    engine::GameObject& second = Visitor({1.0f, 1.0f, 5.0f}, "Cube3D");
    RunFrames(3);
    EXPECT_EQ(animator->currentState(), "Closed");

    // The two stand side by side at x = -1 and x = 1, both within the box, so one can leave
    // without moving the other.
    first.transform().SetPosition({-1.0f, 1.0f, 0.0f});
    second.transform().SetPosition({1.0f, 1.0f, 0.0f});
    RunFrames(3);
    EXPECT_EQ(animator->currentState(), "Opened");

    // Only the first visitor goes; the second stays at (1, 1, 0). The door is expected to close on
    // any cube's exit and not to wait for an empty zone.
    first.transform().SetPosition({-1.0f, 1.0f, 5.0f});
    RunFrames(3);
    EXPECT_EQ(animator->currentState(), "Closed");
}

TEST_F(DoorsTriggerTest, OnlyCubesOpenTheDoor) {
    engine::GameObject& coin = Visitor({0.0f, 1.0f, 5.0f}, "Coin");
    RunFrames(3);
    // The coin has the same collider and body as the cubes of the other test and stands in the
    // middle of the zone, so its tag alone accounts for the door staying closed.
    coin.transform().SetPosition({0.0f, 1.0f, 0.0f});
    RunFrames(3);
    EXPECT_EQ(animator->currentState(), "Closed");
}

}  // namespace
}  // namespace Korvane
