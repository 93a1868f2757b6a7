#pragma once
#include <bitset>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Scene;

// The scene's input state for the current frame, read from its backend at the start of every
// frame. Repeated presses of a held button or key (and releases of a free one) are dropped.
class InputSystem : public Service {
public:
    explicit InputSystem(Scene& scene);
    int order() const override { return -20; }
    void BeginFrame() override;

    // Not owned; it must outlive its use, or be taken away with nullptr.
    void SetBackend(InputBackend* backend) { backend_ = backend; }

    Vector2 pointerPosition() const { return pointerPosition_; }
    bool pointerDown(PointerButton b) const { return Bit(pointerDown_, b); }
    bool pointerUp(PointerButton b) const { return Bit(pointerUp_, b); }
    bool pointerHeld(PointerButton b) const { return Bit(pointerHeld_, b); }
    bool keyDown(Key key) const { return keysDown_[Index(key)]; }
    bool keyUp(Key key) const { return keysUp_[Index(key)]; }
    bool keyHeld(Key key) const { return keysHeld_[Index(key)]; }
    // This frame's events that changed something, oldest first.
    const std::vector<InputEvent>& frameEvents() const { return accepted_; }

private:
    using ButtonBits = std::bitset<static_cast<std::size_t>(PointerButton::Count)>;
    using KeyBits = std::bitset<static_cast<std::size_t>(Key::Count)>;
    static std::size_t Index(PointerButton b) { return static_cast<std::size_t>(b); }
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static bool Bit(const ButtonBits& bits, PointerButton b) { return bits[Index(b)]; }
    bool Apply(const InputEvent& event);

    InputBackend* backend_ = nullptr;
    std::vector<InputEvent> polled_;
    std::vector<InputEvent> accepted_;
    Vector2 pointerPosition_{0.0f};
    ButtonBits pointerDown_, pointerUp_, pointerHeld_;
    KeyBits keysDown_, keysUp_, keysHeld_;
};

// Input of the current scene, as game code reads it.
class Input {
public:
    static Vector2 pointerPosition();
    // Pressed or released during this frame.
    static bool GetPointerDown(PointerButton button = PointerButton::Left);
    static bool GetPointerUp(PointerButton button = PointerButton::Left);
    static bool pointerHeld(PointerButton button = PointerButton::Left);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);

    static void SetBackend(InputBackend* backend);
};

}  // namespace engine
