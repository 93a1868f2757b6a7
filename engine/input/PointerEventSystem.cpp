#include "engine/input/PointerEventSystem.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
using Hook = void (Behaviour::*)(const PointerEventData&);

void Send(GameObject* target, Hook hook, const PointerEventData& data) {
    if (!target) return;
    // A copy: a handler may add components to its own object.
    const std::vector<Behaviour*> behaviours = target->behaviours();
    for (Behaviour* behaviour : behaviours) {
        if (behaviour->isActiveAndEnabled()) (behaviour->*hook)(data);
    }
}
}  // namespace

void PointerEventSystem::BeginFrame() {
    const InputSystem* input = scene_.FindService<InputSystem>();
    if (!input) return;
    for (const InputEvent& event : input->frameEvents()) {
        if (!event.isPointer()) continue;
        delta_ = Vector2{0.0f};
        MoveTo(event.position);
        if (event.type == InputEvent::Type::PointerDown) Down(event.button);
        if (event.type == InputEvent::Type::PointerUp) Up(event.button);
    }
}

GameObject* PointerEventSystem::ObjectAt(Vector2 screenPoint) const {
    if (uiRaycaster_) {
        if (GameObject* element = uiRaycaster_(screenPoint)) return element;
    }
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    RaycastHit hit;
    const int everyLayerButIgnored = ~(1 << kIgnoreRaycastLayer);
    if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint), kMaxRayDistance, everyLayerButIgnored, hit)) {
        return nullptr;
    }
    return hit.gameObject;
}

GameObject* PointerEventSystem::pressed(PointerButton button) const {
    const Press& press = presses_[static_cast<std::size_t>(button)];
    return press.held ? press.object.get() : nullptr;
}

PointerEventData PointerEventSystem::Data(PointerButton button) const {
    const Press& press = presses_[static_cast<std::size_t>(button)];
    return {position_, delta_, press.position, press.object.get(), button};
}

void PointerEventSystem::MoveTo(Vector2 position) {
    if (position == position_) return;
    delta_ = position - position_;
    position_ = position;
    GameObject* target = ObjectAt(position);
    if (target != hovered_.get()) {
        Send(hovered_.get(), &Behaviour::OnPointerExit, Data(PointerButton::Left));
        hovered_ = target;
        Send(target, &Behaviour::OnPointerEnter, Data(PointerButton::Left));
    }
    for (std::size_t b = 0; b < presses_.size(); ++b) {
        const auto button = static_cast<PointerButton>(b);
        if (GameObject* dragged = pressed(button)) Send(dragged, &Behaviour::OnDrag, Data(button));
    }
}

void PointerEventSystem::Down(PointerButton button) {
    GameObject* target = ObjectAt(position_);
    PressOf(button) = {target, position_, true};
    Send(target, &Behaviour::OnPointerDown, Data(button));
}

void PointerEventSystem::Up(PointerButton button) {
    GameObject* target = pressed(button);
    const PointerEventData data = Data(button);
    PressOf(button) = {};
    if (!target) return;
    Send(target, &Behaviour::OnPointerUp, data);
    if (ObjectAt(position_) == target) Send(target, &Behaviour::OnPointerClick, data);
}

}  // namespace engine
