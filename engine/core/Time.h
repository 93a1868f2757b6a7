#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    double fixedAccumulator = 0.0;
    double savedTime = 0.0;
    float savedDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Frame time as game code reads it. The frame loop advances it; game code only reads it
// (and sets timeScale). Clocks are kept in double so long sessions do not drift.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return state.deltaTime; }
    static float unscaledDeltaTime() { return state.unscaledDeltaTime; }
    static float time() { return static_cast<float>(state.time); }
    static float unscaledTime() { return static_cast<float>(state.unscaledTime); }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float realtimeSinceStartup() { return static_cast<float>(state.realtime); }
    static std::int64_t frameCount() { return state.frameCount; }
    static float timeScale() { return state.timeScale; }
    static void SetTimeScale(float scale) { state.timeScale = scale < 0.0f ? 0.0f : scale; }
    static bool inFixedStep() { return state.inFixedStep; }

    // Precise clocks for schedulers (routines, tweens, delayed destroys).
    static double timeAsDouble() { return state.time; }
    static double unscaledTimeAsDouble() { return state.unscaledTime; }
    static double realtimeAsDouble() { return state.realtime; }

    // Frame loop side.
    static void Reset();
    // Starts a frame of `unscaledDelta` seconds; `realtime` is the clock behind
    // realtimeSinceStartup (the wall clock in a window, the virtual clock headless).
    static void BeginFrame(double unscaledDelta, double realtime);
    static void BeginFixedStep();
    static void EndFixedStep();
    // Fixed steps due this frame, taken from the accumulator.
    static int TakeDueFixedSteps();

private:
    static TimeState state;
};

}  // namespace engine
