#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Escape, Return, Tab, Backspace, Left, Right, Up, Down,
    Count
};

// Left is the primary button, which a finger on a touch screen acts as.
enum class PointerButton { Left, Right, Middle, Count };

// One thing that happened on an input device. Pointer positions are screen pixels from the
// bottom-left corner.
struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    Vector2 position{0.0f};
    PointerButton button = PointerButton::Left;
    Key key = Key::Space;

    static InputEvent Move(Vector2 position) { return {Type::PointerMove, position}; }
    static InputEvent Down(Vector2 position, PointerButton button = PointerButton::Left) {
        return {Type::PointerDown, position, button};
    }
    static InputEvent Up(Vector2 position, PointerButton button = PointerButton::Left) {
        return {Type::PointerUp, position, button};
    }
    static InputEvent KeyPress(Key key) { return {Type::KeyDown, {}, PointerButton::Left, key}; }
    static InputEvent KeyRelease(Key key) { return {Type::KeyUp, {}, PointerButton::Left, key}; }
    bool isPointer() const { return type == Type::PointerMove || type == Type::PointerDown || type == Type::PointerUp; }
};

// Where input comes from: the window, or a script in tests and for the bot.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends what happened since the last call, oldest first. Called once at the start of every frame.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
