#pragma once
// A coin multiplier with its bar, its label and a colour per value, for tests of whatever reads it.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/MultiplierController.h"

namespace Korvane::testing {

// Colours that tell the values 0 to 25 apart.
inline std::vector<engine::Color> MultiplierColors() {
    std::vector<engine::Color> colors;
    for (int i = 0; i < 26; ++i) colors.push_back({static_cast<float>(i) / 32.0f, 0.5f, 0.25f, 1.0f});
    return colors;
}

// The label starts at scale 1.5, so a shake that does not come back shows.
inline MultiplierController& MakeMultiplier(engine::Scene& scene, const engine::Prefab& poof) {
    engine::Scene::BuildScope build(scene);
    engine::GameObject& root = scene.CreateObject("Multiplier");
    engine::GameObject& bar = scene.CreateObject("Bar", &root.transform());
    engine::GameObject& text = scene.CreateObject("Text", &root.transform());
    text.transform().SetLocalScale(engine::Vector3{1.5f});
    auto& multiplier = root.AddComponent<MultiplierController>();
    multiplier.uiIndicator = &bar.AddComponent<engine::Image>();
    multiplier.uiTextIndicator = &text.AddComponent<engine::Label>();
    multiplier.poofSFXTemplate = &poof;
    multiplier.colorsMultiplier = MultiplierColors();
    return multiplier;
}

}  // namespace Korvane::testing
