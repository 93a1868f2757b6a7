#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The tints a button gives its graphic in each state.
struct ButtonColors {
    Color normal{1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Invokes onClick when clicked (pressed and released over it with the primary button) while it
// is interactable. Its graphic (the one on its own object unless set) shows the state as a tint.
// Buttons that handle the pointer hooks themselves call these ones too.
class Button : public Behaviour {
public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    const ButtonColors& colors() const { return colors_; }
    void SetColors(const ButtonColors& colors) { colors_ = colors; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    // Pressed with the pointer still over it.
    bool isPressed() const { return pressed_ && hovered_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    // Whether the canvas groups above allow interaction, asked again only when a group anywhere
    // changed or this button's transform chain did (a move under another parent included): the
    // answer walks every parent's components, and the tint asks for it every frame.
    bool GroupsAllow() const;
    struct GroupsSeen {
        std::uint64_t changes = 0;
        std::uint64_t version = 0;
        bool known = false;
        bool allow = true;
    };
    mutable GroupsSeen groupsSeen_;

    bool interactable_ = true;
    ButtonColors colors_;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
