/*
 * Turns the frame's accepted pointer events into hover, press, drag and click hooks on game
 * objects. BeginFrame replays them in order through MoveTo, Down and Up, which share the current
 * position, the hovered object and a press record per button. TargetHere finds the object under
 * the pointer, UI first and then a physics ray. InputSystem must have filled its event list
 * earlier in the frame.
 */
#include "engine/input/PointerEventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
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
        // Checked just before each call, since an earlier handler may have disabled this
        // behaviour.
        if (behaviour->isActiveAndEnabled()) (behaviour->*hook)(data);
    }
}

bool ListensForHover(const GameObject* object) {
    return object && std::any_of(object->behaviours().begin(), object->behaviours().end(),
                                 [](const Behaviour* b) { return b->handlesPointerHover(); });
}
}  // namespace

void PointerEventSystem::BeginFrame() {
    const InputSystem* input = scene_.FindService<InputSystem>();
    if (!input) return;
    const std::vector<InputEvent>& events = input->frameEvents();
    const auto last = std::find_if(events.rbegin(), events.rend(), [](const InputEvent& e) { return e.isPointer(); });
    for (const InputEvent& event : events) {
        if (!event.isPointer()) continue;
        // Cleared for each event, so a press without movement reports a zero delta.
        delta_ = Vector2{0.0f};
        // Compares addresses, not contents, so an equal earlier event is not taken for the last.
        // Getting here means a pointer event exists, so last can be dereferenced.
        MoveTo(event.position, &event == &*last);
        if (event.type == InputEvent::Type::PointerDown) Down(event.button);
        if (event.type == InputEvent::Type::PointerUp) Up(event.button);
    }
}

GameObject* PointerEventSystem::TargetHere() {
    // A press and release at one spot in the same frame share a single lookup.
    if (lookup_.frame != Time::frameCount() || lookup_.position != position_) {
        lookup_ = {Time::frameCount(), position_, ObjectAt(position_)};
    }
    return lookup_.target.get();
}

bool PointerEventSystem::AnyHeld() const {
    return std::any_of(presses_.begin(), presses_.end(), [](const Press& press) { return press.held; });
}

void PointerEventSystem::Hover(GameObject* target) {
    if (target == hovered_.get()) return;
    Send(hovered_.get(), &Behaviour::OnPointerExit, Data(PointerButton::Left));
    hovered_ = target;
    Send(target, &Behaviour::OnPointerEnter, Data(PointerButton::Left));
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

void PointerEventSystem::MoveTo(Vector2 position, bool lastOfFrame) {
    if (position == position_) return;
    delta_ = position - position_;
    position_ = position;
    // Ten moves in one frame cost at most one hover lookup here, while the drags below go out for
    // each move.
    if (lastOfFrame && (AnyHeld() || ListensForHover(hovered_.get()))) Hover(TargetHere());
    for (std::size_t b = 0; b < presses_.size(); ++b) {
        const auto button = static_cast<PointerButton>(b);
        // Drags go to the object that was pressed, even after the pointer has left it.
        if (GameObject* dragged = pressed(button)) Send(dragged, &Behaviour::OnDrag, Data(button));
    }
}

void PointerEventSystem::Down(PointerButton button) {
    GameObject* target = TargetHere();
    Hover(target);
    // Stored before the hook runs, because Data reads the press from this record. A press on empty
    // space is also held, with a null object.
    PressOf(button) = {target, position_, true};
    Send(target, &Behaviour::OnPointerDown, Data(button));
}

void PointerEventSystem::Up(PointerButton button) {
    GameObject* target = pressed(button);
    // Copied before the record is cleared, so the up and click hooks still get the press position
    // and object.
    const PointerEventData data = Data(button);
    PressOf(button) = {};
    if (!target) return;
    Send(target, &Behaviour::OnPointerUp, data);
    GameObject* here = TargetHere();
    Hover(here);
    // A click needs the release to land on the pressed object: press on one and release over
    // another, and the first gets only OnPointerUp.
    if (here == target) Send(target, &Behaviour::OnPointerClick, data);
}

}  // namespace engine
