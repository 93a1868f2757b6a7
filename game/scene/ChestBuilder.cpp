#include "game/scene/ChestBuilder.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "game/economy/Chest.h"
#include "game/scene/ModelKit.h"
#include "game/shared/Constants.h"

namespace Korvane {
namespace {

using ModelKit::Block;
using ModelKit::Child;
using ModelKit::Paint;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorTransition;
using engine::Vector3;
using When = AnimatorTransition::When;

// Measures of the box in the chest's own units: the front faces -z.
constexpr float kBodyWidth = 1.3f;
constexpr float kBodyHeight = 0.62f;
constexpr float kBodyDepth = 0.9f;
constexpr float kLidHeight = 0.3f;
constexpr float kBandX = 0.42f;
// About x: the lid's front edge swings up and back past upright, so from above the open chest
// shows its hinges, its rim and the lid's inside.
constexpr float kLidOpenAngle = 118.0f;

constexpr const char* kLid = "Model/LidHinge";
constexpr const char* kModel = "Model";

engine::AnimationKey Lid(float time, float angle) { return {time, {angle, 0.0f, 0.0f}}; }
engine::AnimationKey Squash(float time, Vector3 scale) { return {time, scale}; }

// Every clip writes both the lid and the squash, so leaving any state mid-way never strands either.
AnimationClip Clip(std::vector<engine::AnimationKey> lid, std::vector<engine::AnimationKey> squash = {Squash(0.0f, Vector3{1.0f})}) {
    AnimationClip clip;
    clip.tracks.push_back({kLid, AnimatedProperty::Rotation, std::move(lid)});
    clip.tracks.push_back({kModel, AnimatedProperty::Scale, std::move(squash)});
    return clip;
}

struct Materials {
    std::shared_ptr<engine::Material> wood, darkWood, gold, iron, hollow;
};

void AddStates(engine::Animator& animator) {
    constexpr float open = kLidOpenAngle;
    animator.AddState("Closed", Clip({Lid(0.0f, 0.0f)}));
    animator.AddState("Opening", Clip({Lid(0.0f, 0.0f), Lid(0.2f, open + 14.0f), Lid(0.32f, open)}));
    animator.AddState("Open", Clip({Lid(0.0f, open)}));
    animator.AddState("Gulp", Clip({Lid(0.0f, open), Lid(0.1f, open - 18.0f), Lid(0.3f, open)},
                                   {Squash(0.0f, Vector3{1.0f}), Squash(0.08f, {1.1f, 0.86f, 1.1f}),
                                    Squash(0.2f, {0.95f, 1.06f, 0.95f}), Squash(0.3f, Vector3{1.0f})}));
    animator.AddState("Closing",
                      Clip({Lid(0.0f, open), Lid(0.24f, 0.0f), Lid(0.3f, 7.0f), Lid(0.36f, 0.0f)}));

    const std::string isOpen = Constants::IsOpenAnimName;
    animator.AddTransition({"", "Gulp", When::Trigger, Constants::AddItemAnimName});
    animator.AddTransition({"Closed", "Opening", When::BoolTrue, isOpen});
    animator.AddTransition({"Closing", "Opening", When::BoolTrue, isOpen});
    animator.AddTransition({"Opening", "Open", When::ClipEnd, ""});
    animator.AddTransition({"Gulp", "Open", When::ClipEnd, ""});
    animator.AddTransition({"Open", "Closing", When::BoolFalse, isOpen});
    animator.AddTransition({"Closing", "Closed", When::ClipEnd, ""});
}

// The box: wooden body on a darker foot, a dark hollow under a heap of coins, two gold bands
// round it, the lock plate on its front and the two hinge knuckles on its back edge.
void BuildBody(engine::GameObject& model, const Materials& m) {
    const float top = kBodyHeight;
    Block(model, "Body", {0.0f, top * 0.5f, 0.0f}, {kBodyWidth, top, kBodyDepth}, m.wood);
    Block(model, "Foot", {0.0f, 0.05f, 0.0f}, {kBodyWidth + 0.06f, 0.1f, kBodyDepth + 0.06f}, m.darkWood);
    Block(model, "Hollow", {0.0f, top - 0.02f, 0.0f}, {kBodyWidth - 0.14f, 0.06f, kBodyDepth - 0.14f}, m.hollow);
    Block(model, "Coins", {0.0f, top - 0.01f, 0.0f}, {kBodyWidth - 0.3f, 0.12f, kBodyDepth - 0.32f}, m.gold);
    for (float x : {-kBandX, kBandX}) Block(model, "Band", {x, top * 0.5f, 0.0f}, {0.12f, top + 0.02f, kBodyDepth + 0.04f}, m.gold);
    Block(model, "LockPlate", {0.0f, top - 0.16f, -kBodyDepth * 0.5f - 0.02f}, {0.26f, 0.24f, 0.05f}, m.gold);
    Block(model, "Keyhole", {0.0f, top - 0.18f, -kBodyDepth * 0.5f - 0.045f}, {0.05f, 0.1f, 0.02f}, m.hollow);
    for (float x : {-kBandX, kBandX}) {
        Block(model, "Hinge", {x, top, kBodyDepth * 0.5f + 0.03f}, {0.18f, 0.1f, 0.1f}, m.iron);
    }
}

// The lid hangs from its hinge line on the body's back top edge: its back edge lies on that line,
// so turning about it keeps the lid on its hinges. A rounded top, bands that run on from the
// body's and the hasp that closes over the lock.
engine::GameObject& BuildLid(engine::GameObject& model, const Materials& m) {
    engine::GameObject& hinge = Child(model, "LidHinge", {0.0f, kBodyHeight, kBodyDepth * 0.5f});
    const float depth = kBodyDepth + 0.04f;
    const float middle = -depth * 0.5f;
    Block(hinge, "Lid", {0.0f, kLidHeight * 0.3f, middle}, {kBodyWidth + 0.04f, kLidHeight * 0.6f, depth}, m.darkWood);
    Block(hinge, "Dome", {0.0f, kLidHeight * 0.7f, middle}, {kBodyWidth - 0.04f, kLidHeight * 0.55f, depth - 0.14f}, m.darkWood);
    for (float x : {-kBandX, kBandX}) {
        Block(hinge, "Band", {x, kLidHeight * 0.52f, middle}, {0.13f, kLidHeight + 0.04f, depth + 0.04f}, m.gold);
        Block(hinge, "HingeLeaf", {x, 0.04f, 0.02f}, {0.16f, 0.12f, 0.1f}, m.iron);
    }
    Block(hinge, "Hasp", {0.0f, 0.02f, -depth - 0.01f}, {0.2f, 0.22f, 0.05f}, m.gold);
    return hinge;
}

}  // namespace

Chest& BuildChest(engine::GameObject& root) {
    root.SetName("Chest");
    const Materials materials{Paint("ChestWood", engine::ColorFromHex(0xA8632F), 0.15f),
                              Paint("ChestLid", engine::ColorFromHex(0x7A4220), 0.15f),
                              Paint("ChestGold", engine::ColorFromHex(0xFFC629), 0.9f, engine::ColorFromHex(0x4A3000)),
                              Paint("ChestIron", engine::ColorFromHex(0x4A4E5A), 0.6f),
                              Paint("ChestHollow", engine::ColorFromHex(0x2A160A), 0.0f)};

    engine::GameObject& model = Child(root, "Model", Vector3{0.0f});
    BuildBody(model, materials);
    BuildLid(model, materials);

    engine::GameObject& anchor = Child(root, "Anchor", {0.0f, kBodyHeight + 0.35f, 0.0f});

    auto& animator = root.AddComponent<engine::Animator>();
    AddStates(animator);
    auto& chest = root.AddComponent<Chest>();
    chest.anim = animator;
    chest.anchor = anchor.transform();
    return chest;
}

}  // namespace Korvane
