#pragma once
// Runs a scene as the headless runner does: frames of a fixed unscaled length (1/60 s unless a
// test asks for another), the real clock advancing by the same amount, so no test waits on the
// wall clock.

#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"

namespace testsupport {

class VirtualClock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrame = 1.0 / kFramesPerSecond;

    explicit VirtualClock(engine::Scene& scene) : scene_(&scene) {}

    // Frames of `delta` unscaled seconds each.
    void RunFrames(int frames, double delta = kFrame) {
        for (int i = 0; i < frames; ++i) {
            now_ += delta;
            scene_->Frame(delta, now_);
        }
    }
    // The whole number of frames nearest to `seconds`.
    static int FramesIn(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }
    void Run(double seconds) { RunFrames(FramesIn(seconds)); }
    // Frame by frame until the script has fed its last input.
    void RunUntilDone(const engine::InputScript& script) {
        while (!script.done()) RunFrames(1);
    }
    // The real clock: the sum of all frames so far.
    double now() const { return now_; }

private:
    engine::Scene* scene_;
    double now_ = 0.0;
};

}  // namespace testsupport
