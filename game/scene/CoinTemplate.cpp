#include "game/scene/CoinTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/Coin.h"
#include "game/shared/PhysicsLayers.h"

namespace Korvane {
namespace {

// The pop-up force of 325 x powerFactor over one physics step throws a coin of this mass about
// 0.8 units up: a hop that clears the cubes around the merge without leaving the board.
constexpr float kCoinMass = 0.4f;
constexpr float kCoinDrag = 0.3f;
constexpr float kCoinAngularDrag = 0.8f;
constexpr engine::PhysicsMaterial kCoinSurface{0.5f, 0.35f};
constexpr engine::Vector3 kCoinSize{0.42f, 0.42f, 0.07f};
// Slower than this after touching the ground, a coin lies still until its flight: a slow turn
// on its face stops without being missed.
constexpr float kCoinRestSpeed = 0.25f;
constexpr float kCoinRestSpin = 2.0f;
constexpr float kCoinRestTime = 0.2f;

std::shared_ptr<engine::Material> Gold() {
    static const auto gold = [] {
        auto material = std::make_shared<engine::Material>("Coin", engine::ColorFromHex(0xFFC629));
        material->specular = 0.9f;
        material->emission = engine::ColorFromHex(0x5A3A00);
        return material;
    }();
    return gold;
}

}  // namespace

void BuildCoinTemplate(engine::GameObject& root) {
    root.SetName("Coin");
    root.SetLayer(PhysicsLayers::kCoins);
    root.transform().SetLocalScale(kCoinSize);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kCoinMass);
    body.SetDrag(kCoinDrag);
    body.SetAngularDrag(kCoinAngularDrag);
    root.AddComponent<engine::BoxCollider>().SetMaterial(kCoinSurface);
    auto& coin = root.AddComponent<Coin>();
    coin.restSpeed = kCoinRestSpeed;
    coin.restSpin = kCoinRestSpin;
    coin.restTime = kCoinRestTime;

    engine::GameObject& face = root.scene().CreateObject("Face", &root.transform());
    // The cylinder's axis along the root's z: the coin's faces look along z.
    face.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    face.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Cylinder), Gold());
}

}  // namespace Korvane
