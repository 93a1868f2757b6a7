#pragma once
#include <deque>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Scripted input for tests and the bot: a queue of frames, each with the events it delivers.
// Every action takes whole frames, so the same script always gives the same frames; actions
// queued later start after the earlier ones.
class InputScript : public InputBackend {
public:
    // One frame: the pointer goes to `at` and the button goes down.
    InputScript& Press(Vector2 at, PointerButton button = PointerButton::Left);
    // `frames` frames (at least one), moving in equal steps and arriving at `to` on the last.
    InputScript& MoveTo(Vector2 to, int frames);
    // One frame: the button comes up where the pointer is.
    InputScript& Release(PointerButton button = PointerButton::Left);
    // Press, then release on the next frame.
    InputScript& Tap(Vector2 at);
    // Press at `from`, move to `to` over `frames` frames, release there.
    InputScript& Drag(Vector2 from, Vector2 to, int frames);
    // One frame each.
    InputScript& KeyDown(Key key);
    InputScript& KeyUp(Key key);
    // Down on one frame, up on the next.
    InputScript& PressKey(Key key);
    // Frames with no input.
    InputScript& Wait(int frames);

    bool done() const { return frames_.empty(); }
    int framesLeft() const { return static_cast<int>(frames_.size()); }
    // Where the pointer is once every queued action has played.
    Vector2 scriptedPointer() const { return pointer_; }

    void Poll(std::vector<InputEvent>& events) override;

private:
    InputScript& Frame(InputEvent event);

    std::deque<std::vector<InputEvent>> frames_;
    Vector2 pointer_{0.0f};
};

}  // namespace engine
