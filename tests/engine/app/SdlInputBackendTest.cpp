/*
 * Builds SDL mouse, touch and key events by hand and checks the engine events the backend makes of
 * them. Feed passes a batch to Handle in order and then drains it with one Poll, so SDL's own
 * event queue plays no part. The backend lives for a whole test, so which finger leads carries
 * over from one event to the next. Expected positions follow from the 540 x 960 window, with y
 * turned to grow upwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/app/SdlInputBackend.h"

namespace engine {
namespace {

// SDL's dummy video driver gives a window without a screen or GL: enough to turn events into
// input. The window is 540 x 960 points, and as many pixels.
class SdlInputBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver while the subsystem starts, so the variable has to be set
        // before SDL_InitSubSystem.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, 540, 960, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        backend = std::make_unique<SdlInputBackend>(window);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the backend was built on the window, and the window belongs to
        // the video subsystem.
        backend.reset();
        // TearDown also runs after an ASSERT in SetUp has failed, and then the window may still be
        // null.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) backend->Handle(e);
        std::vector<InputEvent> out;
        backend->Poll(out);
        return out;
    }

    // SDL_Event is a union, so the type decides which member is filled; for a motion event the
    // button argument is ignored.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL reports touches as fractions of the window, 0 to 1 with y growing downwards, not in
    // points as for the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlInputBackend> backend;
};

TEST_F(SdlInputBackendTest, MouseEventsArePixelsFromTheBottomLeft) {
    const auto events = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 0), Mouse(SDL_MOUSEMOTION, 539, 959),
                              Mouse(SDL_MOUSEBUTTONUP, 539, 959), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                              Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_X1)});
    // Five events go in and four come out, because the X1 button yields no engine event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    // Mouse positions are pixel centres: x is 10 + 0.5, and y is 960 - 0 - 0.5 = 959.5.
    EXPECT_EQ(events[0].position, (Vector2{10.5f, 959.5f}));  // the top row is at the top of the screen
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[1].position, (Vector2{539.5f, 0.5f}));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[3].button, PointerButton::Right);
    EXPECT_TRUE(Feed({}).empty());  // polling hands the events over once
}

TEST_F(SdlInputBackendTest, TheFirstFingerIsThePrimaryPointerAndMouseEchoesOfTouchesAreDropped) {
    const auto events = Feed({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                              Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f),
                              Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 8, 0.8f, 0.8f),
                              Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.0f, 1.0f)});
    // Four of the eight events remain: finger 7's down, move and up, then finger 8's second down.
    // The mouse echo is dropped, and so is what finger 8 does while finger 7 leads.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].button, PointerButton::Left);
    // 0.25 * 540 = 135 and (1 - 0.75) * 960 = 240; touches get no half-pixel shift.
    EXPECT_EQ(events[0].position, (Vector2{135.0f, 240.0f}));
    EXPECT_EQ(events[1].position, (Vector2{270.0f, 480.0f}));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[3].type, InputEvent::Type::PointerDown);  // once the first is up, a new finger leads
    EXPECT_EQ(events[3].position, (Vector2{0.0f, 0.0f}));
}

TEST_F(SdlInputBackendTest, KeysMapToTheKeyEnumAndRepeatsAreDropped) {
    const auto events = Feed({KeyEvent(SDL_KEYDOWN, SDLK_SPACE), KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1), KeyEvent(SDL_KEYUP, SDLK_SPACE),
                              KeyEvent(SDL_KEYDOWN, SDLK_q), KeyEvent(SDL_KEYDOWN, SDLK_7), KeyEvent(SDL_KEYDOWN, SDLK_F12),
                              KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)});
    // The repeated Space and Caps Lock, which yields no event, account for the two missing
    // entries.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, Key::Space);
    EXPECT_EQ(events[1].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(events[2].key, Key::Q);
    EXPECT_EQ(events[3].key, Key::Digit7);
    EXPECT_EQ(events[4].key, Key::F12);
    EXPECT_EQ(events[5].key, Key::Escape);
}

}  // namespace
}  // namespace engine
