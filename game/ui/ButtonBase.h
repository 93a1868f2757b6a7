#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Transform;
}

namespace Pellimor {

// A button that shrinks a little under the finger and springs back when let go. The tweens run
// in real time, so the button still answers while the game is paused.
class ButtonBase : public engine::Button {
public:
    enum class ButtonAnimationtype { None = 0, Elastic = 1, Back = 2 };

    static constexpr float kPressedScale = 0.95f;
    static constexpr float kPressSeconds = 0.1f;

    bool isDown = false;
    engine::Ref<engine::Transform> target;
    ButtonAnimationtype buttonAnimType = ButtonAnimationtype::Elastic;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    // Seconds the spring-back of an animation type takes.
    static float SpringBackSeconds(ButtonAnimationtype type);

private:
    void SpringBack();
};

}  // namespace Pellimor
