#pragma once

namespace Korvane {

// The multiplier levels that have their own colour and floating-number look.
enum class TypeMultiplier : int {
    Zero = 0,
    One = 1,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Eleven,
    Twelve,
    Thirteen,
    Fourteen,
    Fifteen,
    Sixteen,
    Seventeen,
    Eighteen,
    Nineteen,
    Twenty,
    TwentyOne,
    TwentyTwo = 22,
};

// Only the number of levels is read: it bounds the colour and floating-number tables.
inline constexpr int TypeMultiplierCount = static_cast<int>(TypeMultiplier::TwentyTwo) + 1;

}  // namespace Korvane
