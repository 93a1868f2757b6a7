/*
 * Drives the timer's states: Start sets it running from zero, and updates count only while it
 * runs, until the count passes the duration and the state becomes elapsed. The frame-time updates
 * add to the count, while the real-time one recomputes it from the moment Start saved.
 */
#include "game/helpers/Timer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace GameHelpers {

float Timer::Progress() const {
    // The zero check also prevents a division by zero below.
    if (m_state == TimerState::Disabled || m_duration == 0.0f) return 1.0f;
    return std::clamp(m_timer / m_duration, 0.0f, 1.0f);
}

void Timer::Start(float duration, bool realTime) {
    m_duration = duration;
    m_state = TimerState::Running;
    m_timer = 0.0f;
    m_realTime = realTime;
    m_realTimeStarted = engine::Time::realtimeSinceStartup();
}

void Timer::Pause() {
    // An elapsed timer can be paused too; Unpause sets it running, and the next update finds it
    // over again.
    if (m_state == TimerState::Running || m_state == TimerState::Elapsed) m_state = TimerState::Paused;
}

void Timer::Unpause() {
    if (m_state == TimerState::Paused) m_state = TimerState::Running;
}

void Timer::Update() { UpdateInternal(engine::Time::deltaTime()); }
void Timer::UpdateUnscaled() { UpdateInternal(engine::Time::unscaledDeltaTime()); }
// The engine's fixed step is one length whatever the time scale.
void Timer::FixedUpdate() { UpdateInternal(engine::Time::fixedDeltaTime()); }
void Timer::FixedUpdateUnscaled() { UpdateInternal(engine::Time::fixedDeltaTime()); }

void Timer::UpdateInternal(float deltaTime) {
    if (m_state != TimerState::Running) return;
    m_timer += deltaTime;
    ElapseWhenOver();
}

void Timer::UpdateRealTime() {
    if (m_state != TimerState::Running) return;
    m_timer = engine::Time::realtimeSinceStartup() - m_realTimeStarted;
    ElapseWhenOver();
}

// Reaching the duration exactly is not yet over.
void Timer::ElapseWhenOver() {
    if (m_timer > m_duration) m_state = TimerState::Elapsed;
}

}  // namespace GameHelpers
