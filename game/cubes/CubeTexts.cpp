/*
 * Writes a cube's number and tier shape on its labels and fades them out. SetNumber sets text and
 * colour together; HideText only arms the fade, which Update carries out frame by frame until the
 * alpha runs out. Update also follows the tier-marks setting, even when no fade is running.
 */
#include "game/cubes/CubeTexts.h"

#include <array>

#include "engine/core/Time.h"
#include "game/cubes/CubePresets.h"
#include "game/shared/Data.h"

namespace Korvane {

// The divisors are rounder than the powers of two on purpose: 2^20 still reads as "1m".
std::string CubeTexts::GetCubeText(int number) {
    if (number < 10000) return std::to_string(number);
    if (number < 1000000) return std::to_string(number / 1024) + "k";
    // Integer division drops the rest: 536870912 / 1048000 is 512.28 and prints as "512m".
    if (number < 1000000000) return std::to_string(number / 1048000) + "m";
    return std::to_string(number / 1048000000) + "b";
}

std::string CubeTexts::GetTierMark(int number) {
    static constexpr std::array<const char*, 9> kShapes{"\u25CF", "\u25B2", "\u25A0", "\u25C6", "\u2605",
                                                        "\u2665", "\u271A", "\u2660", "\u2663"};
    const auto& presets = Data::CubePresets->presets;
    for (std::size_t tier = 0; tier < presets.size(); ++tier) {
        if (presets[tier].number == number) return kShapes[tier % kShapes.size()];
    }
    return {};
}

void CubeTexts::SetNumber(int number) {
    const std::string text = GetCubeText(number);
    const std::string mark = GetTierMark(number);
    const engine::Color color = Data::CubePresets->GetTextColorByNumber(number);
    for (const auto& label : texts) {
        if (!label) continue;
        // The colour is replaced with its alpha, so numbering a faded label makes it as opaque as
        // its preset's colour.
        label->text = text;
        label->color = color;
    }
    for (const auto& label : marks) {
        if (!label) continue;
        label->text = mark;
        label->color = color;
    }
}

void CubeTexts::ShowMarks(bool shown) {
    marksShown = shown;
    for (const auto& label : marks) {
        if (label) label->SetEnabled(shown);
    }
}

void CubeTexts::HideText(float duration) {
    isHideText = true;
    // From the default 5, a duration of 0.4 leaves 4.6 alpha per second, about 0.22 s for an
    // opaque label. Calls add up, and their sum must stay below the starting speed for the alpha
    // to fall.
    speedHideText -= duration;
}

void CubeTexts::HideAtOnce() {
    isHideText = false;
    for (const auto* list : {&texts, &marks}) {
        for (const auto& label : *list) {
            if (label) label->color.a = 0.0f;
        }
    }
}

void CubeTexts::Update() {
    if (const bool shown = Data::UserSettings.IsTierMarks; shown != marksShown) ShowMarks(shown);
    if (!isHideText) return;
    // The last number label decides when the fade ends; with no such label this zero ends it at
    // once.
    float lastAlpha = 0.0f;
    for (const auto& label : marks) {
        if (label) label->color.a -= engine::Time::deltaTime() * speedHideText;
    }
    for (const auto& label : texts) {
        if (!label) continue;
        label->color.a -= engine::Time::deltaTime() * speedHideText;
        lastAlpha = label->color.a;
    }
    if (lastAlpha <= 0.0f) isHideText = false;
}

}  // namespace Korvane
