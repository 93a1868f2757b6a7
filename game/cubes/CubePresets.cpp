/*
 * Reads the cube presets from JSON and answers questions about a number by searching the list from
 * the front. The getters share Find and differ in their fallbacks for an unknown number. Loading
 * leaves amountSteps at zero, so SetupAmountSteps has to run after it, and again whenever the list
 * is replaced.
 */
#include "game/cubes/CubePresets.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Pixmap.h"

namespace Korvane {
namespace {

// Reads the six characters after the hash in base 16, so "#FF8000" becomes 0xFF8000. A wrong
// length or a missing hash throws, and the exception passes out through from_json.
engine::Color ParseColor(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') throw std::invalid_argument("colour \"" + hex + "\" is not #RRGGBB");
    return engine::ColorFromHex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

// The flat picture of a cube: a rounded tile in the cube's colour.
std::shared_ptr<engine::Sprite> CubeSprite(const std::string& name, engine::Color color) {
    // A name that is already registered wins, so presets sharing a sprite name share the first
    // one's picture, whatever their own colours are.
    if (auto sprite = engine::Sprites::Find(name)) return sprite;
    constexpr int kSize = 64;
    return engine::Sprites::Register(name, kSize, kSize, [color](engine::Pixmap& pixmap) {
        pixmap.FillRoundedRect({2.0f, 2.0f}, {kSize - 2.0f, kSize - 2.0f}, 12.0f, color);
    });
}

}  // namespace

// The pointer leads into `presets` and is good only until that vector changes.
const CubePresets::Preset* CubePresets::Find(int number) const {
    for (const Preset& preset : presets) {
        if (preset.number == number) return &preset;
    }
    return nullptr;
}

std::shared_ptr<engine::Material> CubePresets::GetMaterialByNumber(int number) const {
    const Preset* preset = Find(number);
    return preset ? preset->cubeMaterial : nullptr;
}

engine::Color CubePresets::GetTextColorByNumber(int number) const {
    const Preset* preset = Find(number);
    return preset ? preset->textColor : engine::Color{1.0f};
}

std::shared_ptr<engine::Sprite> CubePresets::GetSpriteByNumber(int number) const {
    const Preset* preset = Find(number);
    return preset ? preset->sprite : nullptr;
}

// An unknown number rates 0, while a preset whose JSON gives no rating keeps the default of 5.
int CubePresets::GetRatingByNumber(int number) const {
    const Preset* preset = Find(number);
    return preset ? preset->rating : 0;
}

int CubePresets::GetMergeIntoByNumber(int number) const {
    const Preset* preset = Find(number);
    return preset ? preset->mergeInto : 1;
}

double CubePresets::GetAmountStepsByNumber(int number) const {
    const Preset* preset = Find(number);
    return preset ? preset->amountSteps : 0.0;
}

void CubePresets::SetupAmountSteps() {
    // Number 8 gives 2^7 - 1 = 127. Above 1024 the power no longer fits a double, so 2048 already
    // gives infinity.
    for (Preset& preset : presets) preset.amountSteps = std::pow(2.0, preset.number - 1) - 1.0;
}

void from_json(const nlohmann::json& json, CubePresets::Preset& preset) {
    preset.name = json.value("name", preset.name);
    preset.number = json.value("number", preset.number);
    preset.mergeInto = json.value("mergeInto", preset.mergeInto);
    preset.rating = json.value("rating", preset.rating);
    if (const auto color = json.find("color"); color != json.end()) {
        preset.cubeMaterial = std::make_shared<engine::Material>("Cube " + preset.name, ParseColor(*color));
    }
    if (const auto textColor = json.find("textColor"); textColor != json.end()) {
        preset.textColor = ParseColor(*textColor);
    }
    if (const auto sprite = json.find("sprite"); sprite != json.end()) {
        // The colour has to be read before this point, since the tint comes from the material made
        // from it; without one the tile is white.
        const engine::Color tint = preset.cubeMaterial ? preset.cubeMaterial->color : engine::Color{1.0f};
        preset.sprite = CubeSprite(sprite->get<std::string>(), tint);
    }
}

void from_json(const nlohmann::json& json, CubePresets& presets) {
    // A missing list loads as an empty one, which Problem then reports.
    presets.presets = json.value("presets", std::vector<CubePresets::Preset>{});
}

std::optional<std::string> CubePresets::Problem() const {
    if (presets.empty()) return "has no cube presets";
    return std::nullopt;
}

}  // namespace Korvane
