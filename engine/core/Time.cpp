/*
 * Advances the shared clocks once per frame and cuts scaled time into fixed steps. BeginFrame
 * fills the accumulator and TakeDueFixedSteps drains it into a step count. BeginFixedStep and
 * EndFixedStep swap the fixed clock in and out around a step, so they must come in pairs.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TimeState Time::state{};

void Time::Reset() { state = TimeState{}; }

void Time::BeginFrame(double unscaledDelta, double realtime) {
    // Bounds the catch-up after a stall: at timeScale 1, a 2 s frame adds 1/3 s, which is 16 or 17
    // fixed steps.
    const double capped = std::clamp(unscaledDelta, 0.0, static_cast<double>(kMaximumDeltaTime));
    state.frameCount += 1;
    state.unscaledDeltaTime = static_cast<float>(capped);
    state.deltaTime = static_cast<float>(capped * state.timeScale);
    state.unscaledTime += capped;
    state.time += capped * state.timeScale;
    state.realtime = realtime;
    state.fixedAccumulator += capped * state.timeScale;
}

int Time::TakeDueFixedSteps() {
    // A small tolerance keeps 50 steps per second exact when frames are 1/60 s long.
    constexpr double kTolerance = 1e-9;
    int steps = 0;
    while (state.fixedAccumulator + kTolerance >= kFixedDeltaTime) {
        state.fixedAccumulator -= kFixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Time::BeginFixedStep() {
    state.inFixedStep = true;
    state.savedDeltaTime = state.deltaTime;
    state.savedTime = state.time;
    state.fixedTime += kFixedDeltaTime;
    state.deltaTime = kFixedDeltaTime;
    state.time = state.fixedTime;
}

void Time::EndFixedStep() {
    state.inFixedStep = false;
    state.deltaTime = state.savedDeltaTime;
    state.time = state.savedTime;
}

}  // namespace engine
