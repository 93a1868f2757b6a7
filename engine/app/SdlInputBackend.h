#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Mouse, touch and keyboard from SDL as input events. Positions are drawable pixels from the
// bottom-left corner, y up (SDL counts window points from the top-left). The left mouse button
// and the first finger down are the primary pointer; SDL's mouse events made up from touches
// are left out, so a tap is not seen twice.
class SdlInputBackend : public InputBackend {
public:
    explicit SdlInputBackend(SDL_Window* window) : window_(window) {}

    void Handle(const SDL_Event& event);
    void Poll(std::vector<InputEvent>& events) override;

private:
    Vector2 FromWindowPoint(float x, float y) const;
    Vector2 FromTouch(float x, float y) const;

    SDL_Window* window_;
    std::vector<InputEvent> pending_;
    std::int64_t finger_ = -1;  // the finger acting as the pointer, -1 when none
};

}  // namespace engine
