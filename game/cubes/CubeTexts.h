#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace Korvane {

// The number labels on a cube's faces.
class CubeTexts : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TextMesh>> texts;
    bool isHideText = false;
    float speedHideText = 5.0f;  // alpha removed per second while hiding

    // The short form of a number as the labels print it: 8192, 16k, 512m, 1b.
    static std::string GetCubeText(int number);

    // Every label shows the number in its preset's label colour.
    void SetNumber(int number);
    // Fades the labels out; a longer duration makes the fade slower.
    void HideText(float duration);

    void Update() override;
};

}  // namespace Korvane
