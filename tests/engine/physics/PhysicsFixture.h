#pragma once
// A scene with a floor, boxes on demand and a behaviour that writes contact calls to a log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {

using Log = std::vector<std::string>;

// Writes "receiver Call other" for every contact call; counts stays apart.
class ContactLog : public Behaviour {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(&log) {}

    int stays = 0;

    void OnCollisionEnter(const Collision& c) override { Note("enter", *c.gameObject); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override { Note("exit", *c.gameObject); }
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other.gameObject()); }

private:
    void Note(const char* call, const GameObject& other) { log_->push_back(name() + " " + call + " " + other.name()); }
    std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
protected:
    // A static slab whose top face is at y = 0.
    GameObject& Floor() {
        GameObject& floor = scene().CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        return floor;
    }

    GameObject& StaticBox(const std::string& name, Vector3 position, Vector3 size = Vector3{1.0f}) {
        GameObject& box = scene().CreateObject(name);
        box.transform().SetPosition(position);
        box.AddComponent<BoxCollider>().SetSize(size);
        return box;
    }

    Rigidbody& Cube(const std::string& name, Vector3 position) {
        GameObject& cube = scene().CreateObject(name);
        cube.transform().SetPosition(position);
        cube.AddComponent<BoxCollider>();
        return cube.AddComponent<Rigidbody>();
    }

    ContactLog& Listen(GameObject& object) { return object.AddComponent<ContactLog>(log); }
    // Calls of one step come in no promised order between objects.
    static Log Sorted(Log entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    // Scene frames of 1/60 s, as the game runs.
    void RunSeconds(double seconds) { driver.clock.Run(seconds); }

    Scene& scene() { return driver.scene; }
    PhysicsWorld& world() { return driver.scene.GetService<PhysicsWorld>(); }

    SceneDriver driver;
    Log log;
};

}  // namespace engine::testing
