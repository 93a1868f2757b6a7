#pragma once
// The board the benchmarks play on, built twice from one description: in our engine's scene (the
// game's side) and in a bare Bullet world with the same shapes, masses, materials, damping,
// solver and step (the reference).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace Korvane {
struct BoardLayout;
}  // namespace Korvane

namespace bench {

// The board's measures as the game ships them.
const Korvane::BoardLayout& ShippedLayout();

// The game's board and cubes, as game/scene builds them.
struct Box {
    engine::Vector3 center;
    engine::Vector3 size;
};
std::vector<Box> BoardWalls();  // the floor and the four walls
constexpr float kCubeMass = 1.0f;
constexpr float kCubeDrag = 0.1f;
constexpr float kCubeAngularDrag = 0.5f;
constexpr float kCubeFriction = 0.5f;
constexpr float kCubeBounciness = 0.1f;

// Cube centres: `count` cubes in layers of up to 5 x 10 over the board, the lowest layer's
// bottom `lift` above the floor, each next layer `gap` above the one below (0: stacked).
std::vector<engine::Vector3> CubePlaces(int count, float lift, float gap);

// Our engine: a scene with the board, the cubes and a small behaviour on each cube that does
// what the game's cubes do every step (read its body, hear its landings).
class GameBoard {
public:
    explicit GameBoard(const std::vector<engine::Vector3>& places);
    // One frame of exactly one fixed step: logic, physics, contact calls.
    void Step();
    void WakeAll();
    float HighestCube() const;  // the top of the pile, to see that the boxes came down
    engine::PhysicsStats stats();

private:
    engine::Scene scene_;
    std::vector<engine::GameObject*> cubes_;
    double now_ = 0.0;
};

// Bare Bullet, with the world and body settings the engine applies (engine/physics/BulletSettings.h).
class BareBoard {
public:
    explicit BareBoard(const std::vector<engine::Vector3>& places);
    ~BareBoard();
    void Step();
    void WakeAll();
    int bodies() const { return world_.getNumCollisionObjects(); }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

}  // namespace bench
