#pragma once
#include <memory>
#include <string>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Korvane {

// How every cube number looks and what it merges into. The asset lists one preset per number,
// in ascending order; the last preset's number is the largest of the game.
class CubePresets {
public:
    static constexpr std::string_view kResourceType = "CubePresets";

    struct Preset {
        std::string name;
        int number = 0;
        int mergeInto = 0;
        double amountSteps = 0.0;
        int rating = 5;
        std::shared_ptr<engine::Sprite> sprite;
        std::shared_ptr<engine::Material> cubeMaterial;
        engine::Color textColor{0.0f, 0.0f, 0.0f, 0.0f};
    };

    std::vector<Preset> presets;

    // Without a preset no cube could be made.
    std::optional<std::string> Problem() const;

    // Each answers from the first preset of the number, or with its fallback when there is none.
    std::shared_ptr<engine::Material> GetMaterialByNumber(int number) const;
    engine::Color GetTextColorByNumber(int number) const;
    std::shared_ptr<engine::Sprite> GetSpriteByNumber(int number) const;
    int GetRatingByNumber(int number) const;
    int GetMergeIntoByNumber(int number) const;
    double GetAmountStepsByNumber(int number) const;

    // amountSteps = 2^(number - 1) - 1 for every preset; huge numbers give +infinity.
    void SetupAmountSteps();

private:
    const Preset* Find(int number) const;
};

// Colours are "#RRGGBB" strings; a preset's sprite is found by name, or painted in the cube's
// colour and registered under that name when no sprite has it yet.
void from_json(const nlohmann::json& json, CubePresets::Preset& preset);
void from_json(const nlohmann::json& json, CubePresets& presets);

}  // namespace Korvane
