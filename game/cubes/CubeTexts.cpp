/*
 * Writes a cube's number on its labels in short form and in the preset's colour, and fades the
 * labels out. HideText starts the fade, and Update carries it on each frame until it is done.
 */
#include "game/cubes/CubeTexts.h"

#include "engine/core/Time.h"
#include "game/cubes/CubePresets.h"
#include "game/shared/Data.h"

namespace Korvane {

// The divisors are rounder than the powers of two on purpose: 2^20 still reads as "1m".
std::string CubeTexts::GetCubeText(int number) {
    if (number < 10000) return std::to_string(number);
    if (number < 1000000) return std::to_string(number / 1024) + "k";
    // 2^29 is 536870912, and divided by 1048000 it truncates to 512.
    if (number < 1000000000) return std::to_string(number / 1048000) + "m";
    return std::to_string(number / 1048000000) + "b";
}

void CubeTexts::SetNumber(int number) {
    const std::string text = GetCubeText(number);
    const engine::Color color = Data::CubePresets->GetTextColorByNumber(number);
    for (const auto& label : texts) {
        if (!label) continue;
        label->text = text;
        label->color = color;
    }
}

void CubeTexts::HideText(float duration) {
    isHideText = true;
    // From the default speed of 5, a duration of 2 leaves 3 alpha per second.
    speedHideText -= duration;
}

void CubeTexts::Update() {
    if (!isHideText) return;
    float lastAlpha = 0.0f;
    for (const auto& label : texts) {
        if (!label) continue;
        label->color.a -= engine::Time::deltaTime() * speedHideText;
        lastAlpha = label->color.a;
    }
    // The last label present decides the end; with no labels the fade ends at once.
    if (lastAlpha <= 0.0f) isHideText = false;
}

}  // namespace Korvane
