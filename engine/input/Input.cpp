/*
 * Turns the backend's raw events into press and release flags for one frame, lasting held state,
 * and a list of the events that changed something. BeginFrame clears the per-frame state, polls,
 * and passes the events through Apply in order. Held bits and the pointer position carry over
 * between frames. The static Input functions forward to the current scene's InputSystem, which
 * GetService creates on first use.
 */
#include "engine/input/Input.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerEventSystem.h"

namespace engine {

// Input without pointer events would leave every tap unanswered, so they come together.
InputSystem::InputSystem(Scene& scene) { scene.GetService<PointerEventSystem>(); }

void InputSystem::BeginFrame() {
    pointerDown_.reset();
    pointerUp_.reset();
    keysDown_.reset();
    keysUp_.reset();
    polled_.clear();
    accepted_.clear();
    // Without a backend the frame simply has no events: the flags are already cleared, and held
    // buttons and keys stay held.
    if (backend_) backend_->Poll(polled_);
    for (const InputEvent& event : polled_) {
        if (Apply(event)) accepted_.push_back(event);
    }
}

bool InputSystem::Apply(const InputEvent& event) {
    const Vector2 previous = pointerPosition_;
    // Comes before the filtering below, so even a repeated press that gets dropped still moves the
    // pointer.
    if (event.isPointer()) pointerPosition_ = event.position;
    const std::size_t button = Index(event.button);
    const std::size_t key = Index(event.key);
    switch (event.type) {
        case InputEvent::Type::PointerMove:
            return pointerPosition_ != previous;
        case InputEvent::Type::PointerDown:
            if (pointerHeld_[button]) return false;
            pointerHeld_[button] = pointerDown_[button] = true;
            return true;
        case InputEvent::Type::PointerUp:
            if (!pointerHeld_[button]) return false;
            pointerHeld_[button] = false;
            // The down bit is left alone, so a press and release in one poll report both, with
            // held false.
            pointerUp_[button] = true;
            return true;
        case InputEvent::Type::KeyDown:
            if (keysHeld_[key]) return false;
            keysHeld_[key] = keysDown_[key] = true;
            return true;
        case InputEvent::Type::KeyUp:
            if (!keysHeld_[key]) return false;
            keysHeld_[key] = false;
            keysUp_[key] = true;
            return true;
    }
    return false;
}

namespace {
InputSystem& Current() { return Scene::Current().GetService<InputSystem>(); }
}  // namespace

Vector2 Input::pointerPosition() { return Current().pointerPosition(); }
bool Input::GetPointerDown(PointerButton button) { return Current().pointerDown(button); }
bool Input::GetPointerUp(PointerButton button) { return Current().pointerUp(button); }
bool Input::pointerHeld(PointerButton button) { return Current().pointerHeld(button); }
bool Input::GetKeyDown(Key key) { return Current().keyDown(key); }
bool Input::GetKeyUp(Key key) { return Current().keyUp(key); }
bool Input::GetKey(Key key) { return Current().keyHeld(key); }
void Input::SetBackend(InputBackend* backend) { Current().SetBackend(backend); }

}  // namespace engine
