#pragma once
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

class GameObject;

// What a pointer hook is told. Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
    Vector2 position{0.0f};
    Vector2 delta{0.0f};  // movement since the previous pointer event
    Vector2 pressPosition{0.0f};
    GameObject* pressed = nullptr;  // the object the current press went to, if any
    PointerButton button = PointerButton::Left;
};

}  // namespace engine
