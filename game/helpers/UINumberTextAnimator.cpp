#include "game/helpers/UINumberTextAnimator.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/helpers/HelperFunctions.h"

namespace GameHelpers {
namespace {

// The shortest text that reads back as the same double: 125 for a whole value.
std::string DecimalText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace

UINumberTextAnimator::UINumberTextAnimator(double initialValue, bool isInteger, float duration, TypeItem type,
                                           float epsilon) {
    Reset(initialValue, isInteger, duration, type, epsilon);
}

void UINumberTextAnimator::Reset(double initialValue, bool isInteger, float duration, TypeItem type, float epsilon) {
    m_startValue = m_currentValue = m_targetValue = initialValue;
    m_isInteger = isInteger;
    m_duration = duration;
    typeItem = type;
    m_epsilon = epsilon;
    m_timer.Start(0.0f);
}

void UINumberTextAnimator::SetTargetValue(double value) {
    if (std::abs(value - m_targetValue) < std::numeric_limits<float>::denorm_min()) return;
    m_startValue = m_currentValue;
    m_targetValue = value;
    m_timer.Start(m_duration);
}

bool UINumberTextAnimator::IsDone() const {
    return std::abs(m_currentValue - m_targetValue) < static_cast<double>(m_epsilon);
}

void UINumberTextAnimator::Update() {
    m_timer.UpdateUnscaled();
    m_currentValue = HelperFunctions::LerpDouble(m_startValue, m_targetValue, m_timer.Progress());
    if (IsDone()) m_currentValue = m_startValue = m_targetValue;
    // Halves go to the even neighbour; adding 0 turns a rounded -0 into 0.
    if (m_isInteger) m_currentValue = std::nearbyint(m_currentValue) + 0.0;
    std::string text = DecimalText(m_currentValue);
    // Announcing an unchanged number would bump the coin counter every frame.
    if (text == m_text) return;
    m_text = std::move(text);
    if (typeItem == TypeItem::Coin && changedCoins) changedCoins->Invoke(m_text);
}

}  // namespace GameHelpers
