/*
 * Registers the effects as templates, each a name with a function that furnishes a new object when
 * the effect is made. Bursts and the multiplier's glow also arrange their own removal, so whoever
 * makes them has nothing to clean up. RegisterEffectTemplates has to run before the scene's
 * builders look up the glow and the floating numbers by name. Reduced motion is asked for while an
 * effect is being made, not at registration.
 */
#include "game/scene/Effects.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/FloatingNumber.h"
#include "game/economy/TypeMultiplier.h"
#include "game/scene/CubeTemplate.h"
#include "game/shared/Data.h"

namespace Korvane {
namespace {

// The delayed Destroy takes the children along, which is what removes the confetti hung under a
// big merge. Particles set to live longer than the 3 s would be cut off.
void Burst(engine::GameObject& root, engine::ParticleSettings settings) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.settings = std::move(settings);
    root.scene().Destroy(root, 3.0f);
}

// Reads the setting at each call, so a change takes hold with the next effect.
bool ReduceMotion() { return Data::UserSettings.IsReduceMotion; }

// Scales the count and the speed together, so a bigger burst also spreads further. The count is
// cut to a whole number: 15 sparks at 1.5 would give 22, not 22.5.
engine::ParticleSettings MergeSparks(float scale) {
    auto sparks = engine::ParticleSettings::Sparks();
    sparks.burstCount = static_cast<int>(sparks.burstCount * scale);
    sparks.speed *= scale;
    return sparks;
}

}  // namespace

// The names are built once, on the first call, and never change afterwards, so the returned
// pointers stay valid. A level outside the table throws std::out_of_range; a negative one does
// too, because the cast turns it into a huge index.
const char* FloatingNumberTemplateName(int level) {
    static const auto names = [] {
        std::array<std::string, TypeMultiplierCount> n;
        for (int i = 0; i < TypeMultiplierCount; ++i) n[static_cast<std::size_t>(i)] = "FloatingNumber" + std::to_string(i);
        return n;
    }();
    return names.at(static_cast<std::size_t>(level)).c_str();
}

void RegisterEffectTemplates() {
    engine::Prefab::Register({"MergeEffect", [](engine::GameObject& root) { Burst(root, MergeSparks(1.0f)); }});
    engine::Prefab::Register({"MergeEffectBig", [](engine::GameObject& root) {
                                  Burst(root, MergeSparks(1.5f));
                                  // Reduced motion leaves out the confetti but keeps the larger
                                  // spark burst.
                                  if (ReduceMotion()) return;
                                  engine::GameObject& confetti = root.scene().CreateObject("Confetti", &root.transform());
                                  auto& particles = confetti.AddComponent<engine::ParticleSystem>();
                                  particles.settings = engine::ParticleSettings::Confetti();
                                  // Set after the preset is assigned, which would otherwise
                                  // overwrite it.
                                  particles.settings.burstCount = 24;
                              }});
    engine::Prefab::Register({"BoxOpenEffect", [](engine::GameObject& root) {
                                  // Calmer: a soft puff where the confetti would fly.
                                  Burst(root, ReduceMotion() ? engine::ParticleSettings::Poof()
                                                             : engine::ParticleSettings::Confetti());
                              }});
    engine::Prefab::Register({"AdditionalMergeEffectEmoji", [](engine::GameObject& root) {
                                  auto& text = root.AddComponent<engine::TextMesh>();
                                  text.text = "WOW!";
                                  text.fontSize = 0.55f;
                                  text.color = engine::ColorFromHex(0xFFD23F);
                                  text.outlineColor = engine::ColorFromHex(0xB5179E);
                                  text.outlineWidth = 0.12f;
                                  text.lit = false;
                                  text.overlay = true;
                                  // Leans the text back so that it reads from above, where the
                                  // board is seen from.
                                  root.transform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
                                  // Starts with no size, so it stays unseen until it is scaled up.
                                  // Nothing in this template grows or removes it, unlike the
                                  // bursts.
                                  root.transform().SetLocalScale(engine::Vector3{0.0f});
                              }});
    engine::Prefab::Register({"CollapsingCube", BuildCollapsingCubeTemplate});
    // A soft glow that puffs out behind the multiplier's label when it rises.
    engine::Prefab::Register({kMultiplierPoofName, [](engine::GameObject& root) {
                                  auto& rect = root.AddComponent<engine::RectTransform>();
                                  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
                                  rect.SetSizeDelta({260.0f, 260.0f});
                                  // The same anchor and offset as the MultiplierLabel in
                                  // GameScene.cpp. Move both together, or the glow no longer puffs
                                  // out behind the label.
                                  rect.SetAnchoredPosition({0.0f, -345.0f});
                                  auto& image = root.AddComponent<engine::Image>();
                                  image.SetSprite(std::string(engine::Sprites::kGlow));
                                  image.SetColor(engine::ColorFromHex(0xFFE28A, 0.9f));
                                  image.SetRaycastTarget(false);
                                  root.transform().SetLocalScale(engine::Vector3{0.4f});
                                  // Grows from 0.4 to 1.4, that is from 104 to 364 units across,
                                  // while the fade runs for the same 0.35 s. The object goes at
                                  // 0.4 s, just after both tweens have ended.
                                  engine::Tweens::Scale(root.transform(), 1.4f, 0.35f);
                                  engine::Tweens::Fade(image, 0.0f, 0.35f);
                                  root.scene().Destroy(root, 0.4f);
                              }});

    // Bigger multipliers show bigger numbers.
    for (int level = 1; level < TypeMultiplierCount; ++level) {
        // The loop starts at 1, so level 0 has a name but no template. The level is captured by
        // value because the function runs long after the loop has ended.
        engine::Prefab::Register({FloatingNumberTemplateName(level), [level](engine::GameObject& root) {
                                      auto& text = root.AddComponent<engine::TextMesh>();
                                      // Level 1 prints at 0.432, level 10 at 0.54 and level 22 at
                                      // 0.684.
                                      text.fontSize = 0.42f + 0.012f * static_cast<float>(level);
                                      text.outlineColor = engine::Color{0.0f, 0.0f, 0.0f, 0.85f};
                                      text.outlineWidth = 0.1f;
                                      text.lit = false;
                                      text.overlay = true;  // readable over the cubes it rises from
                                      auto& number = root.AddComponent<FloatingNumber>();
                                      // Up and towards the camera: down the screen, clear of the
                                      // "WOW!" that rises from the same merge.
                                      number.drift = {0.0f, 0.8f, -1.0f};
                                      number.arrivalScale = 0.35f;
                                  }});
    }
}

}  // namespace Korvane
