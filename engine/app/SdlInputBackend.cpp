/*
 * Translates SDL events into engine input events and queues them until they are polled. Handle
 * maps one SDL event to at most one InputEvent in pending_, and Poll hands the queue over in order
 * of arrival and empties it. Mouse positions go through FromWindowPoint and touches through
 * FromTouch, because SDL reports the two in different units. finger_ lasts from one touch event to
 * the next and ties the pointer to a single finger until that finger lifts.
 */
#include "engine/app/SdlInputBackend.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

template <class E>
E Offset(E first, int by) {
    return static_cast<E>(static_cast<int>(first) + by);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // These ranges count on Key listing its letters, digits and function keys in unbroken runs, as
    // SDL does: SDLK_c is 2 past SDLK_a and gives Key::A plus 2.
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

// Window points and drawable pixels differ on high-density displays. With a window of 540 x 960
// and a drawable of 1080 x 1920 the scale is 2, and the top-left point (0, 0) becomes (1, 1919).
Vector2 SdlInputBackend::FromWindowPoint(float x, float y) const {
    int windowW = 1, windowH = 1, drawableW = 1, drawableH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    const Vector2 scale{static_cast<float>(drawableW) / static_cast<float>(std::max(windowW, 1)),
                        static_cast<float>(drawableH) / static_cast<float>(std::max(windowH, 1))};
    // The middle of the pixel under the pointer.
    return {(x + 0.5f) * scale.x, (static_cast<float>(windowH) - y - 0.5f) * scale.y};
}

// SDL gives touches as fractions of the window, so the window's size in points is not needed. A y
// of 0.25 on a drawable 1920 high becomes 1440 from the bottom.
Vector2 SdlInputBackend::FromTouch(float x, float y) const {
    int drawableW = 1, drawableH = 1;
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    return {x * static_cast<float>(drawableW), (1.0f - y) * static_cast<float>(drawableH)};
}

void SdlInputBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            pending_.push_back(InputEvent::Move(FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = ButtonOf(event.button.button);
            // Besides mouse events made up from touches, this drops buttons that ButtonOf does not
            // know, such as side buttons.
            if (event.button.which == SDL_TOUCH_MOUSEID || !button) return;
            const Vector2 at = FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            pending_.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(at, *button) : InputEvent::Up(at, *button));
            return;
        }
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one acts as the pointer; their motion and lifting
            // fail the id checks below.
            if (finger_ != -1) return;
            finger_ = event.tfinger.fingerId;
            pending_.push_back(InputEvent::Down(FromTouch(event.tfinger.x, event.tfinger.y)));
            return;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId != finger_) return;
            pending_.push_back(InputEvent::Move(FromTouch(event.tfinger.x, event.tfinger.y)));
            return;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != finger_) return;
            // A second finger still on the glass does not take over. The next pointer starts with
            // a new SDL_FINGERDOWN.
            finger_ = -1;
            pending_.push_back(InputEvent::Up(FromTouch(event.tfinger.x, event.tfinger.y)));
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = KeyOf(event.key.keysym.sym);
            // Repeats are dropped, so a held key gives one press and one release.
            if (!key || event.key.repeat) return;
            pending_.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyPress(*key) : InputEvent::KeyRelease(*key));
            return;
        }
        default:
            return;
    }
}

void SdlInputBackend::Poll(std::vector<InputEvent>& events) {
    // Appends after whatever the caller's vector already holds.
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine
