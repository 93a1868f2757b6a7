#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace Korvane {

// The number labels on a cube's faces, and beside each a small shape of the number's tier, shown
// while the tier-marks setting is on: a cue besides colour for telling numbers apart.
class CubeTexts : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TextMesh>> texts;
    std::vector<engine::Ref<engine::TextMesh>> marks;
    bool isHideText = false;
    float speedHideText = 5.0f;  // alpha removed per second while hiding

    // The short form of a number as the labels print it: 8192, 16k, 512m, 1b.
    static std::string GetCubeText(int number);
    // The shape of a tier (its place in the preset list): nine shapes in turn, so no two numbers
    // within eight tiers of each other share one. Empty for a number without a preset.
    static std::string GetTierMark(int number);

    // Every label shows the number in its preset's label colour.
    void SetNumber(int number);
    // Fades the labels out; a longer duration makes the fade slower.
    void HideText(float duration);
    // Makes every label transparent at once.
    void HideAtOnce();

    void Update() override;

private:
    void ShowMarks(bool shown);
    bool marksShown = false;
};

}  // namespace Korvane
