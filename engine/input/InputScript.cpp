/*
 * Builds a queue of frames through chained calls and plays it back one frame per Poll. Tap and
 * Drag are made of Press, MoveTo and Release. pointer_ runs ahead of playback: it holds where the
 * queued actions will leave the pointer, so the next one starts there.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::Frame(InputEvent event) {
    frames_.push_back({event});
    return *this;
}

InputScript& InputScript::Press(Vector2 at, PointerButton button) {
    pointer_ = at;
    return Frame(InputEvent::Down(at, button));
}

InputScript& InputScript::MoveTo(Vector2 to, int frames) {
    const Vector2 from = pointer_;
    // From x = 0 to 10 in 4 frames gives 2.5, 5, 7.5 and 10; a count below 1 becomes a single
    // jump.
    const int steps = std::max(1, frames);
    for (int i = 1; i <= steps; ++i) {
        Frame(InputEvent::Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
    }
    pointer_ = to;
    return *this;
}

InputScript& InputScript::Release(PointerButton button) { return Frame(InputEvent::Up(pointer_, button)); }

InputScript& InputScript::Tap(Vector2 at) { return Press(at).Release(); }

InputScript& InputScript::Drag(Vector2 from, Vector2 to, int frames) { return Press(from).MoveTo(to, frames).Release(); }

InputScript& InputScript::KeyDown(Key key) { return Frame(InputEvent::KeyPress(key)); }

InputScript& InputScript::KeyUp(Key key) { return Frame(InputEvent::KeyRelease(key)); }

InputScript& InputScript::PressKey(Key key) { return KeyDown(key).KeyUp(key); }

InputScript& InputScript::Wait(int frames) {
    // Empty frames still count, as Poll uses up one entry whether or not it holds events.
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
    return *this;
}

void InputScript::Poll(std::vector<InputEvent>& events) {
    if (frames_.empty()) return;
    events.insert(events.end(), frames_.front().begin(), frames_.front().end());
    frames_.pop_front();
}

}  // namespace engine
