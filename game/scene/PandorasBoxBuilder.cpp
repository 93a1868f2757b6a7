#include "game/scene/PandorasBoxBuilder.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/cubes/ObjectTapCatcher.h"
#include "game/economy/PandorasBox.h"
#include "game/economy/ShedsCubes.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/shared/Constants.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/Data.h"
#include "game/scene/ModelKit.h"
#include "game/scene/UiKit.h"
#include "game/ui/BoxMeter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvane {
namespace {

using ModelKit::Block;
using ModelKit::Child;
using ModelKit::Paint;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorTransition;
using engine::Vector3;

// Measures in the box's own units; its origin is the middle of the box, where the collider is.
constexpr float kWidth = 1.0f;
constexpr float kHalfHeight = 0.5f;
constexpr float kBaseHeight = 0.7f;
constexpr float kLidHeight = 0.26f;
// 0.5 - 0.13 = 0.37, which brings the lid's top level with the top of the collider.
constexpr float kLidY = kHalfHeight - kLidHeight * 0.5f;  // the lid's middle
constexpr float kLidHop = 0.12f;
constexpr float kRibbon = 0.16f;
constexpr float kGulpSeconds = 0.3f;

// Near the near left corner, clear of the door's stream, where a player's thumb rests; far
// enough in that its opening jump backwards bursts over the board, not over the wall.
constexpr float kPlaceX = -1.6f;
constexpr float kPlaceZ = 2.0f;

// Animation tracks find their targets by these paths from the box's root, so they must follow the
// names given to the child nodes.
constexpr const char* kModel = "Body/Model";
constexpr const char* kLid = "Body/Model/Lid";

std::shared_ptr<engine::Material> Glowing(const char* name, engine::Color color, std::string_view sprite) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->unlit = true;
    // Without the sprite the material is still usable, as a plain unlit colour.
    if (auto found = engine::Sprites::Find(sprite)) material->mainTexture = found->texture;
    return material;
}

engine::GameObject& FloorDecal(engine::GameObject& parent, const char* name, float size, engine::Color color,
                               std::string_view sprite) {
    // The origin is the box's middle, so the floor is half a height down; the extra 0.04 lifts the
    // decal clear of it and prevents flicker.
    engine::GameObject& decal = Child(parent, name, {0.0f, -kHalfHeight + 0.04f, 0.0f});
    decal.transform().SetLocalScale({size, 1.0f, size});
    auto& renderer = decal.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Plane),
                                                              Glowing(name, color, sprite));
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return decal;
}

// A band of ribbon round a block: one across x, one across z, a touch proud of the surface.
void Ribbons(engine::GameObject& parent, float y, float height, const std::shared_ptr<engine::Material>& ribbon,
             float width) {
    // The extra 0.02 makes the band stand out by 0.01 on each side of the block.
    Block(parent, "RibbonX", {0.0f, y, 0.0f}, {width + 0.02f, height, kRibbon}, ribbon);
    Block(parent, "RibbonZ", {0.0f, y, 0.0f}, {kRibbon, height, width + 0.02f}, ribbon);
}

// Hangs from the lid's node, so it rides along when the lid hops. The side factor mirrors the
// offset and both angles, which makes two opposite loops from one description.
void Bow(engine::GameObject& lid, const std::shared_ptr<engine::Material>& ribbon) {
    engine::GameObject& bow = Child(lid, "Bow", {0.0f, kLidHeight * 0.5f + 0.07f, 0.0f});
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& loop = Block(bow, "Loop", {side * 0.13f, 0.02f, 0.0f}, {0.26f, 0.12f, 0.16f}, ribbon);
        loop.transform().SetLocalRotation(engine::Euler({0.0f, side * 12.0f, side * 28.0f}));
    }
    Block(bow, "Knot", {0.0f, 0.0f, 0.0f}, {0.13f, 0.13f, 0.13f}, ribbon);
}

engine::GameObject& Model(engine::GameObject& body) {
    // Every hue is some cube's: the box is a white gift in a red ribbon, which no cube is, so
    // nobody takes it for one.
    const auto paper = Paint("BoxPaper", engine::ColorFromHex(0xF4F1FA), 0.35f, engine::ColorFromHex(0x2A2440));
    const auto lidPaper = Paint("BoxLid", engine::ColorFromHex(0xFFFFFF), 0.4f, engine::ColorFromHex(0x302A48));
    const auto ribbon = Paint("BoxRibbon", engine::ColorFromHex(0xE0102F), 0.9f, engine::ColorFromHex(0x4A0010));

    engine::GameObject& model = Child(body, "Model", Vector3{0.0f});
    const float baseY = -kHalfHeight + kBaseHeight * 0.5f;
    Block(model, "Base", {0.0f, baseY, 0.0f}, {kWidth, kBaseHeight, kWidth}, paper);
    Ribbons(model, baseY, kBaseHeight, ribbon, kWidth);
    engine::GameObject& lid = Child(model, "Lid", {0.0f, kLidY, 0.0f});
    Block(lid, "Top", Vector3{0.0f}, {kWidth + 0.08f, kLidHeight, kWidth + 0.08f}, lidPaper);
    Ribbons(lid, 0.0f, kLidHeight + 0.01f, ribbon, kWidth + 0.08f);
    Bow(lid, ribbon);
    return lid;
}

// A pool of light on the floor and golden sparkles rising round the box.
engine::GameObject& Glow(engine::GameObject& root) {
    engine::GameObject& glow = Child(root, "Glow", Vector3{0.0f});
    // Discs laid over each other brighten towards the box, in the flat bands of a cartoon light.
    for (float size : {1.4f, 1.9f, 2.4f, 2.8f}) {
        FloorDecal(glow, "Light", size, engine::ColorFromHex(0xFFA51F, 0.3f), engine::Sprites::kCircle);
    }
    engine::GameObject& sparkles = Child(glow, "Sparkles", {0.0f, 0.1f, 0.0f});
    auto& particles = sparkles.AddComponent<engine::ParticleSystem>();
    // A reference, so the assignments below change the particle system itself and not a copy.
    auto& s = particles.settings;
    s.burstCount = 12;
    s.rate = 30.0f;
    s.lifetime = {0.6f, 1.0f};
    s.speed = {1.5f, 2.6f};
    s.spread = 20.0f;
    s.emitRadius = 0.7f;
    // Negative gravity pulls upwards, so the sparkles keep rising instead of falling back.
    s.gravity = -0.05f;
    s.size = {0.14f, 0.24f};
    s.endSize = 0.1f;
    s.colors = {engine::ColorFromHex(0xFFC629), engine::ColorFromHex(0xFFF6C8), engine::ColorFromHex(0xFF7BC2)};
    s.shape = engine::ParticleShape::Circle;
    return glow;
}

// A ring on the floor that keeps swelling: tap here.
engine::GameObject& TapZone(engine::GameObject& root) {
    engine::GameObject& zone = Child(root, "TapZone", Vector3{0.0f});
    // The name is also the track's path below, and the size equals the clip's first and last key.
    FloorDecal(zone, "Ring", 1.7f, engine::ColorFromHex(0xFF3D9A), engine::Sprites::kRing);
    auto& animator = zone.AddComponent<engine::Animator>();
    AnimationClip clip;
    // The clip ends on the scale it began with, 1.7, so it repeats without a jump after swelling
    // to 2.05 halfway.
    clip.loop = true;
    clip.tracks.push_back({"Ring", AnimatedProperty::Scale,
                           {{0.0f, {1.7f, 1.0f, 1.7f}}, {0.5f, {2.05f, 1.0f, 2.05f}}, {1.0f, {1.7f, 1.0f, 1.7f}}}});
    animator.AddState("Swell", std::move(clip));
    return zone;
}

// The gulp of an added item: the lid hops and the box squashes under it.
void AddStates(engine::Animator& animator) {
    // Pairs a lid track with a squash track, so both states drive the same two properties and
    // returning to Idle restores whatever the gulp moved.
    auto clip = [](std::vector<engine::AnimationKey> lid, std::vector<engine::AnimationKey> squash) {
        AnimationClip c;
        c.tracks.push_back({kLid, AnimatedProperty::Position, std::move(lid)});
        c.tracks.push_back({kModel, AnimatedProperty::Scale, std::move(squash)});
        return c;
    };
    // Position keys are relative to the Model node, so the resting key has to repeat the height at
    // which Model() placed the lid.
    const Vector3 shut{0.0f, kLidY, 0.0f};
    const Vector3 up{0.0f, kLidY + kLidHop, 0.0f};
    animator.AddState("Idle", clip({{0.0f, shut}}, {{0.0f, Vector3{1.0f}}}));
    // At 0.08 seconds the lid is at its highest, 0.37 + 0.12 = 0.49, just as the model is
    // flattest. The lid is a child of the model, so the 0.9 squash lowers it too, to about 0.44. A
    // slight stretch at 0.2 follows before the shape settles at 0.3.
    animator.AddState(Constants::AddItemAnimName,
                      clip({{0.0f, shut}, {0.08f, up}, {0.22f, shut}},
                           {{0.0f, Vector3{1.0f}}, {0.08f, {1.08f, 0.9f, 1.08f}}, {0.2f, {0.97f, 1.04f, 0.97f}},
                            {kGulpSeconds, Vector3{1.0f}}}));
    // From the resting state only, so a stream of coins plays one whole gulp after another.
    animator.AddTransition({"Idle", Constants::AddItemAnimName, AnimatorTransition::When::Trigger, Constants::AddItemAnimName});
    // Without this return the trigger's transition, which starts from Idle, could not fire again.
    animator.AddTransition({Constants::AddItemAnimName, "Idle", AnimatorTransition::When::ClipEnd, ""});
}

}  // namespace

PandorasBox& BuildPandorasBox(engine::GameObject& root) {
    root.SetName("PandorasBox");
    auto& rigidbody = root.AddComponent<engine::Rigidbody>();
    rigidbody.SetKinematic(true);
    rigidbody.SetMass(1.0f);
    // Thick air keeps the opening jump above the board, where the loot falls out.
    rigidbody.SetDrag(4.0f);
    root.AddComponent<engine::BoxCollider>().SetSize({kWidth + 0.08f, kHalfHeight * 2.0f, kWidth + 0.08f});
    root.AddComponent<ObjectTapCatcher>();
    root.AddComponent<ShedsCubes>();

    engine::GameObject& body = Child(root, "Body", Vector3{0.0f});
    engine::GameObject& lid = Model(body);
    engine::GameObject& glow = Glow(root);
    engine::GameObject& tapZone = TapZone(root);
    tapZone.SetActive(false);

    auto& animator = root.AddComponent<engine::Animator>();
    AddStates(animator);
    auto& box = root.AddComponent<PandorasBox>();
    box.anim = animator;
    box.body = body.transform();
    box.lootblock = lid.transform();
    box.tapZone = tapZone;
    box.effect = glow;
    box.sizeEnd = Vector3{0.12f};
    box.duration = 0.45f;
    box.ease = engine::Ease::InOutSine;
    return box;
}

void BuildPandorasBoxSpawner(engine::Scene& scene) {
    const engine::Prefab& boxTemplate =
        engine::Prefab::Register({"PandorasBox", [](engine::GameObject& root) { BuildPandorasBox(root); }});
    engine::GameObject& object = scene.CreateObject("PandorasBoxSpawner");
    const Vector3 place{kPlaceX, Data::BoardLayout->floorTopY + kHalfHeight, kPlaceZ};
    object.transform().SetPositionAndRotation(place, engine::Euler({0.0f, 18.0f, 0.0f}));
    auto& spawner = object.AddComponent<PandorasBoxSpawner>();
    spawner.boxTemplate.prefab = &boxTemplate;
    spawner.place = object.transform();
    spawner.settleSeconds = 2.0f * kGulpSeconds + 0.05f;  // a gulp under way and the one the last coin asked for
}

// Under the coin pill, as wide, so the count reads with the balance it comes from: the count over
// the whole width, the bar under it named by a small caption.
void BuildBoxMeter(engine::Scene& scene, engine::Transform& hud) {
    using namespace UiKit::Anchors;
    engine::GameObject& meter = UiKit::Node(scene, hud, "BoxMeter", kTopLeft, {40.0f, -180.0f}, {330.0f, 100.0f});
    engine::GameObject& content = UiKit::Fill(scene, meter.transform(), "Content");
    UiKit::AddImage(content, std::string(engine::Sprites::kRoundedPanel), engine::Color{0.05f, 0.08f, 0.2f, 1.0f});
    engine::GameObject& text = UiKit::Node(scene, content.transform(), "Count", kTopCentre, {0.0f, -4.0f}, {304.0f, 54.0f});
    auto& label = UiKit::AddLabel(text, "", 34.0f, engine::Color{1.0f});
    label.SetShrinkToFit(true);
    engine::GameObject& caption = UiKit::Node(scene, content.transform(), "Caption", kBottomLeft, {16.0f, 8.0f}, {64.0f, 34.0f});
    UiKit::AddLabel(caption, "BOX", 24.0f, engine::Color{1.0f, 1.0f, 1.0f, 0.7f});
    engine::GameObject& bar = UiKit::Node(scene, content.transform(), "Bar", kBottomLeft, {86.0f, 14.0f}, {226.0f, 22.0f});
    UiKit::AddImage(bar, std::string(engine::Sprites::kRoundedPanel), engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
    engine::GameObject& fill = UiKit::Fill(scene, bar.transform(), "Fill");
    auto& fillImage = UiKit::AddImage(fill, std::string(engine::Sprites::kRoundedPanel), engine::ColorFromHex(0x2FE0C8));
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    content.SetActive(false);

    auto& component = meter.AddComponent<BoxMeter>();
    engine::GameObject* spawner = scene.Find("PandorasBoxSpawner");
    component.spawner = spawner ? spawner->GetComponent<PandorasBoxSpawner>() : nullptr;
    component.content = content;
    component.fill = fillImage;
    component.label = label;
}

}  // namespace Korvane
