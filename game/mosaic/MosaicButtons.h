#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace Korvane {

// The main screen's way into the mosaic; pulses while every missing piece is earned.
class ButtonMosaic : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> root;
    engine::Vector3 sizeEnd{0.2f};
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;

    void StartPulsation();
    void StopPulsation();
    void ClickButton();
    void OnDisable() override;
};

// The mosaic location's way back to the board; refused while the location is busy.
class ButtonExitMain : public engine::Behaviour {
public:
    void ClickButton();
};

class ButtonInfo : public engine::Behaviour {
public:
    void ClickButton();
};

}  // namespace Korvane
