#pragma once

namespace GameHelpers {

enum class TimerState { Disabled = 0, Running = 1, Elapsed = 2, Paused = 3 };

// A countdown its owner advances with whichever clock it chooses; nothing advances it by itself.
class Timer {
public:
    bool Elapsed() const { return m_state == TimerState::Elapsed; }
    TimerState State() const { return m_state; }
    // 1 while disabled or when the duration is zero, otherwise the share of the duration counted.
    float Progress() const;
    float Duration() const { return m_duration; }
    float TimeSpent() const { return m_timer; }

    void Start(float duration, bool realTime = false);
    void Stop() { m_state = TimerState::Disabled; }
    void Pause();
    void Unpause();

    void Update();
    void UpdateUnscaled();
    void FixedUpdate();
    void FixedUpdateUnscaled();
    void UpdateInternal(float deltaTime);
    // Counts the real time since Start instead of adding frame times.
    void UpdateRealTime();
    void AddTime(float duration) { m_duration += duration; }

private:
    void ElapseWhenOver();

    TimerState m_state = TimerState::Disabled;
    float m_timer = 0.0f;
    float m_duration = 0.0f;
    bool m_realTime = false;
    float m_realTimeStarted = 0.0f;
};

}  // namespace GameHelpers
