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

// Measures of the box in the chest's own units.
constexpr float kBodyHeight = 0.7f;
constexpr float kBodyDepth = 0.9f;
constexpr float kLidOpenAngle = 100.0f;  // about x: the lid's front edge swings up and back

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

}  // namespace

Chest& BuildChest(engine::GameObject& root) {
    root.SetName("Chest");
    const auto wood = Paint("ChestWood", engine::ColorFromHex(0x9A5B2E), 0.15f);
    const auto darkWood = Paint("ChestLid", engine::ColorFromHex(0x7E4622), 0.15f);
    const auto gold = Paint("ChestGold", engine::ColorFromHex(0xFFC629), 0.9f, engine::ColorFromHex(0x4A3000));

    engine::GameObject& model = Child(root, "Model", Vector3{0.0f});
    Block(model, "Body", {0.0f, kBodyHeight * 0.5f, 0.0f}, {1.3f, kBodyHeight, kBodyDepth}, wood);
    engine::GameObject& bands = Child(model, "Bands", Vector3{0.0f});
    for (float x : {-0.42f, 0.42f}) Block(bands, "Band", {x, kBodyHeight * 0.5f, 0.0f}, {0.12f, 0.72f, 0.93f}, gold);
    Block(model, "Coins", {0.0f, kBodyHeight - 0.06f, 0.0f}, {1.1f, 0.18f, 0.7f}, gold);

    engine::GameObject& hinge = Child(model, "LidHinge", {0.0f, kBodyHeight, kBodyDepth * 0.5f});
    Block(hinge, "Lid", {0.0f, 0.12f, -kBodyDepth * 0.5f}, {1.36f, 0.24f, 0.96f}, darkWood);
    Block(hinge, "Lock", {0.0f, 0.02f, -kBodyDepth - 0.02f}, {0.2f, 0.24f, 0.07f}, gold);

    engine::GameObject& anchor = Child(root, "Anchor", {0.0f, kBodyHeight + 0.35f, 0.0f});

    auto& animator = root.AddComponent<engine::Animator>();
    AddStates(animator);
    auto& chest = root.AddComponent<Chest>();
    chest.anim = animator;
    chest.anchor = anchor.transform();
    return chest;
}

}  // namespace Korvane
