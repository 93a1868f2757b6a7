/*
 * Builds the same board twice, once as objects in an engine scene (GameBoard) and once directly in
 * Bullet (BareBoard), so that the two can be timed against each other. Both take their walls from
 * BoardWalls and their cubes from the caller's list of places, and both advance by kStep per Step.
 * A change to the cubes' mass, drag, friction or size in one constructor must be made in the other
 * too, or the boards no longer simulate the same thing.
 */
#include "bench/support/BenchBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "game/shared/BoardLayout.h"

namespace bench {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
// Five columns and ten rows make 50 cubes a layer. StressBoard.cpp divides by 50 on its own to
// find a cube's layer, so change both together.
constexpr int kColumns = 5;
constexpr int kRows = 10;

// What a game cube does each step and on landing, without the game around it.
class CubeLogic : public engine::Behaviour {
public:
    void FixedUpdate() override {
        // Looked up on the first step and kept, so later steps skip the search.
        if (body_ == nullptr) body_ = GetComponent<engine::Rigidbody>();
        speed_ = glm::length(body_->velocity());
    }
    void OnCollisionEnter(const engine::Collision& collision) override { landings_ += collision.contacts.size(); }

private:
    engine::Rigidbody* body_ = nullptr;
    float speed_ = 0.0f;
    std::size_t landings_ = 0;
};

}  // namespace

const Korvane::BoardLayout& ShippedLayout() {
    // Loaded once, on the first call, which also points the engine's resource root at the source
    // tree. The layout is copied out of the resource.
    static const Korvane::BoardLayout layout = [] {
        engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
        return *engine::Resources::Require<Korvane::BoardLayout>("BoardLayout");
    }();
    return layout;
}

// Gives centres and full sizes: floor, left, right, near, far. With halfWidth 3 and wallThickness
// 1, outer is 3.5, so the inner face lies at 3, and across is 8, which closes the corners.
std::vector<Box> BoardWalls() {
    const Korvane::BoardLayout& b = ShippedLayout();
    const float depth = b.farZ - b.nearZ;
    const float middleZ = (b.nearZ + b.farZ) * 0.5f;
    const float outer = b.halfWidth + b.wallThickness * 0.5f;
    const float length = depth + 2.0f * b.wallThickness;
    const float across = 2.0f * (b.halfWidth + b.wallThickness);
    const float wallY = b.wallHeight * 0.5f;
    return {
        {{0.0f, b.floorTopY - 0.5f, middleZ}, {across, 1.0f, length}},
        {{-outer, wallY, middleZ}, {b.wallThickness, b.wallHeight, length}},
        {{outer, wallY, middleZ}, {b.wallThickness, b.wallHeight, length}},
        {{0.0f, wallY, b.nearZ - b.wallThickness * 0.5f}, {across, b.wallHeight, b.wallThickness}},
        {{0.0f, wallY, b.farZ + b.wallThickness * 0.5f}, {across, b.wallHeight, b.wallThickness}},
    };
}

// Fills columns, then rows, then layers. Cube 63 has layer 1, column 3 and row 2: x is 1.1 and z
// is nearZ + 2.78. With lift 3 and gap 0.5 its centre is 5 above the floor; gap 0 makes the layers
// touch.
std::vector<engine::Vector3> CubePlaces(int count, float lift, float gap) {
    const Korvane::BoardLayout& board = ShippedLayout();
    std::vector<engine::Vector3> places;
    for (int i = 0; i < count; ++i) {
        const int layer = i / (kColumns * kRows);
        const int column = i % kColumns;
        const int row = (i / kColumns) % kRows;
        places.push_back({-2.2f + 1.1f * static_cast<float>(column), board.floorTopY + 0.5f + lift + (1.0f + gap) * static_cast<float>(layer),
                          board.nearZ + 0.6f + 1.09f * static_cast<float>(row)});
    }
    return places;
}

GameBoard::GameBoard(const std::vector<engine::Vector3>& places) {
    for (const Box& wall : BoardWalls()) {
        engine::GameObject& object = scene_.CreateObject("Wall");
        object.transform().SetPosition(wall.center);
        object.AddComponent<engine::BoxCollider>().SetSize(wall.size);
    }
    for (const engine::Vector3& place : places) {
        engine::GameObject& cube = scene_.CreateObject("Cube");
        cube.transform().SetPosition(place);
        auto& body = cube.AddComponent<engine::Rigidbody>();
        body.SetMass(kCubeMass);
        body.SetDrag(kCubeDrag);
        body.SetAngularDrag(kCubeAngularDrag);
        cube.AddComponent<engine::BoxCollider>().SetMaterial({kCubeFriction, kCubeBounciness});
        cube.AddComponent<CubeLogic>();
        cubes_.push_back(&cube);
    }
}

void GameBoard::Step() {
    now_ += kStep;
    scene_.Frame(kStep, now_);
}

void GameBoard::WakeAll() {
    for (engine::GameObject* cube : cubes_) cube->GetComponent<engine::Rigidbody>()->WakeUp();
}

float GameBoard::HighestCube() const {
    // Starting at 0 means an empty board, or one with each centre below 0, reports 0. The height
    // is that of a cube's centre, not its top.
    float highest = 0.0f;
    for (const engine::GameObject* cube : cubes_) highest = std::max(highest, cube->transform().position().y);
    return highest;
}

engine::PhysicsStats GameBoard::stats() { return scene_.GetService<engine::PhysicsWorld>().stats(); }

BareBoard::BareBoard(const std::vector<engine::Vector3>& places) {
    engine::bullet::ConfigureWorld(world_, broadphase_);
    auto add = [this](engine::Vector3 center, engine::Vector3 size, float mass) {
        // Bullet boxes take half sizes, while BoardWalls and the engine's collider use full ones.
        const btVector3 half(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f);
        auto box = std::make_unique<btBoxShape>(half);
        box->setMargin(engine::bullet::BoxMargin(half));
        btVector3 inertia(0, 0, 0);
        // Mass 0 makes a body static in Bullet, so the walls keep zero inertia.
        if (mass > 0.0f) box->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, box.get(), inertia);
        info.m_startWorldTransform.setOrigin(btVector3(center.x, center.y, center.z));
        auto body = std::make_unique<btRigidBody>(info);
        if (mass > 0.0f) {
            engine::bullet::ConfigureBody(*body, kCubeDrag, kCubeAngularDrag);
            body->setGravity(btVector3(0.0f, engine::PhysicsWorld::kGravity.y, 0.0f));
        }
        // The world keeps plain pointers; shapes_ and bodies_ own the objects. The returned
        // pointer stays valid as the vectors grow, because only the owning pointers move.
        world_.addRigidBody(body.get());
        shapes_.push_back(std::move(box));
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    };
    for (const Box& wall : BoardWalls()) add(wall.center, wall.size, 0.0f)->setFriction(0.6f);
    for (const engine::Vector3& place : places) {
        btRigidBody* cube = add(place, engine::Vector3{1.0f}, kCubeMass);
        cube->setFriction(kCubeFriction);
        cube->setRestitution(kCubeBounciness);
    }
}

BareBoard::~BareBoard() {
    // Bodies leave the world before they are freed, so it holds no pointer to a dead one.
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
}

// With 0 substeps Bullet advances by exactly the time given, one step per call, instead of saving
// up time for fixed steps.
void BareBoard::Step() { world_.stepSimulation(kStep, 0, kStep); }

void BareBoard::WakeAll() {
    for (auto& body : bodies_) {
        // A forced activate would mark static bodies active as well, so the walls are left out.
        if (!body->isStaticObject()) body->activate(true);
    }
}

}  // namespace bench
