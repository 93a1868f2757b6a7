#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/helpers/Timer.h"
#include "game/helpers/TypeItem.h"

namespace GameHelpers {

// A number that counts from its value to a new target over a set time, on unscaled time, and
// the text it shows on the way.
class UINumberTextAnimator {
public:
    UINumberTextAnimator() = default;
    UINumberTextAnimator(double initialValue, bool isInteger, float duration, TypeItem typeItem, float epsilon);

    // Where a coin count announces its shown text; set by the owner.
    engine::Event<std::string>* changedCoins = nullptr;

    const std::string& Text() const { return m_text; }
    double CurrentValue() const { return m_currentValue; }
    bool IsInteger() const { return m_isInteger; }
    float Duration() const { return m_duration; }
    TypeItem typeItem = TypeItem::Coin;

    // Jumps to `initialValue` with nothing left to count.
    void Reset(double initialValue, bool isInteger, float duration, TypeItem type, float epsilon);
    double TargetValue() const { return m_targetValue; }
    // Counts from the current value to `value`; a target that does not change restarts nothing.
    void SetTargetValue(double value);
    bool IsDone() const;

    // Once a frame: advances the count and announces the text when the shown text changed.
    void Update();

private:
    std::string m_text;
    double m_targetValue = 0.0;
    double m_currentValue = 0.0;
    bool m_isInteger = false;
    float m_duration = 0.0f;
    float m_epsilon = 0.0f;
    double m_startValue = 0.0;
    Timer m_timer;
};

}  // namespace GameHelpers
