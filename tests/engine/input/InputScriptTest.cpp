/*
 * Plays scripted pointer and key input through the static Input interface and checks what a
 * behaviour sees frame by frame. A test queues steps on an InputScript, Play installs it as the
 * backend and runs a scene, and a probe records one FrameInput per Update. The recorded list is
 * then compared with the expected frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/engine/core/SceneDriver.h"

namespace engine::testing {
namespace {

struct FrameInput {
    Vector2 pointer;
    bool down, held, up;
    bool keyDown, key, keyUp;
    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};

// Lets a failed comparison print readable frames.
std::ostream& operator<<(std::ostream& out, const FrameInput& f) {
    return out << "(" << f.pointer.x << "," << f.pointer.y << ") down " << f.down << " held " << f.held << " up " << f.up
               << " key " << f.keyDown << f.key << f.keyUp;
}

// Reads input the way game code does, in Update.
class InputProbe : public Behaviour {
public:
    std::vector<FrameInput> frames;
    void Update() override {
        frames.push_back({Input::pointerPosition(), Input::GetPointerDown(), Input::pointerHeld(), Input::GetPointerUp(),
                          Input::GetKeyDown(Key::Space), Input::GetKey(Key::Space), Input::GetKeyUp(Key::Space)});
    }
};

std::vector<FrameInput> Play(InputScript& script, int frames) {
    SceneDriver driver;
    // The backend must be in place before the first frame runs. The script stays the caller's,
    // which can query it afterwards.
    Input::SetBackend(&script);
    auto& probe = driver.scene.CreateObject("Probe").AddComponent<InputProbe>();
    driver.Run(frames);
    // Copies the frames out before the driver, and the probe in its scene, are destroyed.
    return probe.frames;
}

TEST(InputScript, PlaysOneFrameAtATime) {
    InputScript script;
    script.Press({10, 20}).MoveTo({40, 50}, 3).Release().PressKey(Key::Space).Wait(1);
    // Press takes 1 frame, MoveTo 3, Release 1, PressKey 2 (down, then up) and Wait 1, which makes
    // 8.
    EXPECT_EQ(script.framesLeft(), 8);

    const std::vector<FrameInput> expected{
        {{10, 20}, true, true, false, false, false, false},
        {{20, 30}, false, true, false, false, false, false},
        {{30, 40}, false, true, false, false, false, false},
        {{40, 50}, false, true, false, false, false, false},
        {{40, 50}, false, false, true, false, false, false},
        {{40, 50}, false, false, false, true, true, false},
        {{40, 50}, false, false, false, false, false, true},
        {{40, 50}, false, false, false, false, false, false},
        {{40, 50}, false, false, false, false, false, false},  // the script has run out
    };
    EXPECT_EQ(Play(script, 9), expected);
    EXPECT_TRUE(script.done());
}

TEST(InputScript, APressOfAHeldButtonIsNotANewPress) {
    InputScript script;
    // The second Press still moves the pointer and uses a frame, but raises no down; the second
    // Release raises no up.
    script.Press({5, 5}).Press({6, 6}).Release().Release();
    const auto frames = Play(script, 4);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].down);
    EXPECT_FALSE(frames[1].down);
    EXPECT_EQ(frames[1].pointer, Vector2(6, 6));
    EXPECT_TRUE(frames[2].up);
    EXPECT_FALSE(frames[3].up);
}

}  // namespace
}  // namespace engine::testing
