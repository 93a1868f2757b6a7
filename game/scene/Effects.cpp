#include "game/scene/Effects.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/board/FloatingNumber.h"
#include "game/scene/CubeTemplate.h"

namespace Korvane {
namespace {

void Burst(engine::GameObject& root, engine::ParticleSettings settings) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.settings = std::move(settings);
    root.scene().Destroy(root, 3.0f);
}

engine::ParticleSettings MergeSparks(float scale) {
    auto sparks = engine::ParticleSettings::Sparks();
    sparks.burstCount = static_cast<int>(sparks.burstCount * scale);
    sparks.speed *= scale;
    return sparks;
}

}  // namespace

const char* FloatingNumberTemplateName(int level) {
    static const auto names = [] {
        std::array<std::string, kFloatingNumberLevels> n;
        for (int i = 0; i < kFloatingNumberLevels; ++i) n[static_cast<std::size_t>(i)] = "FloatingNumber" + std::to_string(i);
        return n;
    }();
    return names.at(static_cast<std::size_t>(level)).c_str();
}

void RegisterEffectTemplates() {
    engine::Prefab::Register({"MergeEffect", [](engine::GameObject& root) { Burst(root, MergeSparks(1.0f)); }});
    engine::Prefab::Register({"MergeEffectBig", [](engine::GameObject& root) {
                                  Burst(root, MergeSparks(1.5f));
                                  engine::GameObject& confetti = root.scene().CreateObject("Confetti", &root.transform());
                                  auto& particles = confetti.AddComponent<engine::ParticleSystem>();
                                  particles.settings = engine::ParticleSettings::Confetti();
                                  particles.settings.burstCount = 24;
                              }});
    engine::Prefab::Register({"BoxOpenEffect", [](engine::GameObject& root) {
                                  Burst(root, engine::ParticleSettings::Confetti());
                              }});
    engine::Prefab::Register({"AdditionalMergeEffectEmoji", [](engine::GameObject& root) {
                                  auto& text = root.AddComponent<engine::TextMesh>();
                                  text.text = "WOW!";
                                  text.fontSize = 0.9f;
                                  text.color = engine::ColorFromHex(0xFFD23F);
                                  text.outlineColor = engine::ColorFromHex(0xB5179E);
                                  text.outlineWidth = 0.12f;
                                  text.lit = false;
                                  root.transform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
                                  root.transform().SetLocalScale(engine::Vector3{0.0f});
                              }});
    engine::Prefab::Register({"CollapsingCube", BuildCollapsingCubeTemplate});

    // Bigger multipliers show bigger numbers.
    for (int level = 1; level < kFloatingNumberLevels; ++level) {
        engine::Prefab::Register({FloatingNumberTemplateName(level), [level](engine::GameObject& root) {
                                      auto& text = root.AddComponent<engine::TextMesh>();
                                      text.fontSize = 0.75f + 0.035f * static_cast<float>(level);
                                      text.outlineColor = engine::Color{0.0f, 0.0f, 0.0f, 0.85f};
                                      text.outlineWidth = 0.1f;
                                      text.lit = false;
                                      root.AddComponent<FloatingNumber>();
                                  }});
    }
}

}  // namespace Korvane
