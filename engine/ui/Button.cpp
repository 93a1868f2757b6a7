#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable_ && GroupsAllow(); }

bool Button::GroupsAllow() const {
    const std::uint64_t changes = CanvasGroup::changes();
    const std::uint64_t version = transform().version();
    GroupsSeen& seen = groupsSeen_;
    if (!seen.known || seen.changes != changes || seen.version != version) {
        seen = {changes, version, true, GroupState::Of(gameObject()).interactable};
    }
    return seen.allow;
}

void Button::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

// Once a frame, after every script had its say about interactable.
void Button::LateUpdate() {
    Graphic* graphic = targetGraphic_.get();
    if (!graphic) return;
    graphic->SetTint(!IsInteractable() ? colors_.disabled : isPressed() ? colors_.pressed : colors_.normal);
}

// A hidden button forgets its press: the release may never reach it.
void Button::OnDisable() { pressed_ = hovered_ = false; }

void Button::OnPointerDown(const PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pressed_ = true;
    hovered_ = true;  // the press found it under the pointer
}

void Button::OnPointerUp(const PointerEventData& data) {
    if (data.button == PointerButton::Left) pressed_ = false;
}

void Button::OnPointerEnter(const PointerEventData&) { hovered_ = true; }

void Button::OnPointerExit(const PointerEventData&) { hovered_ = false; }

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
