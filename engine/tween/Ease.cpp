/*
 * Turns an ease name and a progress into an eased value. Evaluate clamps the progress, then either
 * sends the flash eases to Flash, which calls Evaluate again with a plain ease, or splits the enum
 * value into a family and a mode for Mirrored. Only the In curves are written out as formulas, so
 * a change to one also changes its Out and InOut forms.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// From InSine to InOutBounce the enum lists ten families, each as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
// The order must match the enum's In, Out, InOut triples, because Evaluate casts a remainder
// straight to this type; Family depends on its order in the same way. The static_assert below
// checks only the total.
enum class Mode { In, Out, InOut };
constexpr int kFirstFamilyEase = static_cast<int>(Ease::InSine);
static_assert(static_cast<int>(Ease::InOutBounce) - kFirstFamilyEase == 3 * 10 - 1);

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375. At t = 1
// / d the first gives 7.5625 / 2.75² = 1, and the second gives 0.25 + 0.75 = 1, so there is no
// jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, EaseShape shape) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // asin needs an argument of at most 1, hence the floor on the amplitude; a period of 0 would
    // divide by zero below.
    const float amplitude = std::max(shape.overshoot, 1.0f);
    const float period = shape.period > 0.0f ? shape.period : 0.3f;
    // Phase shift that makes the curve start exactly at 0.
    const float shift = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    // At t = 1 the sine's argument is -asin(1 / amplitude), so the product comes to 1 and meets
    // the early return without a jump.
    return -amplitude * std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * 2.0f * kPi / period);
}

// Each family is defined by its In curve; Out and InOut are mirrored from it.
float In(Family family, float t, EaseShape shape) {
    switch (family) {
        case Family::Sine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // At t = 0 the formula alone would give 2^-10, about 0.001, so the start is pinned to 0.
        case Family::Expo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Family::Circ: return 1.0f - std::sqrt(1.0f - t * t);
        case Family::Back: return (shape.overshoot + 1.0f) * t * t * t - shape.overshoot * t * t;
        case Family::Elastic: return InElastic(t, shape);
        case Family::Bounce: return 1.0f - OutBounce(1.0f - t);
    }
    return t;
}

float Mirrored(Mode mode, Family family, float t, EaseShape shape) {
    switch (mode) {
        case Mode::In: return In(family, t, shape);
        case Mode::Out: return 1.0f - In(family, 1.0f - t, shape);
        case Mode::InOut:
            // Each half runs the In curve at double speed and half height, the second one
            // mirrored. Quad at t = 0.75 gives 1 - In(0.5) / 2 = 0.875.
            return t < 0.5f ? In(family, 2.0f * t, shape) / 2.0f : 1.0f - In(family, 2.0f - 2.0f * t, shape) / 2.0f;
    }
    return t;
}

// The value runs 0 -> 1 -> 0 -> ... once per flash, each run shaped by `run`.
float Flash(Ease run, float t, EaseShape shape) {
    const int flashes = std::max(1, static_cast<int>(std::lround(shape.overshoot)));
    const float scaled = t * static_cast<float>(flashes);
    // At t = 1 scaled equals flashes; the min keeps the last run, with local = 1, instead of
    // starting one more. With 3 flashes, t = 0.4 gives scaled 1.2, index 1 and local 0.2, and the
    // odd run goes backwards from 0.8.
    const int index = std::min(flashes - 1, static_cast<int>(scaled));
    const float local = scaled - static_cast<float>(index);
    const float raw = Evaluate(run, index % 2 == 0 ? local : 1.0f - local);

    // Weighting moves the far end of the swing over time, never the point it ends on.
    const bool restsHigh = flashes % 2 == 1;
    // With weight 1 and two flashes, high is 1 - t, so the peak at t = 0.5 reaches only 0.5. With
    // weight -1, high is t, which is back at 1 by the end.
    const float weight = std::clamp(shape.period, -1.0f, 1.0f);
    float low = 0.0f;
    float high = 1.0f;
    if (weight > 0.0f && restsHigh) low = weight * t;
    if (weight > 0.0f && !restsHigh) high = 1.0f - weight * t;
    if (weight < 0.0f) high = 1.0f + weight * (1.0f - t);
    return low + (high - low) * raw;
}

}  // namespace

EaseShape DefaultShape(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack: return {1.70158f, 0.0f};
        case Ease::InOutBack: return {1.70158f * 1.525f, 0.0f};  // each half swings as far as In/Out
        case Ease::InElastic:
        case Ease::OutElastic: return {1.0f, 0.3f};
        case Ease::InOutElastic: return {1.0f, 0.45f};
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return {1.0f, 0.0f};
        default: return {0.0f, 0.0f};
    }
}

float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultShape(ease)); }

float Evaluate(Ease ease, float t, EaseShape shape) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Flash: return Flash(Ease::Linear, t, shape);
        case Ease::InFlash: return Flash(Ease::InQuad, t, shape);
        case Ease::OutFlash: return Flash(Ease::OutQuad, t, shape);
        case Ease::InOutFlash: return Flash(Ease::InOutQuad, t, shape);
        default: {
            // OutQuad is 4 places after InSine: 4 % 3 = 1 is Out and 4 / 3 = 1 is Quad. Eases
            // outside the ten families must have their own case above.
            const int index = static_cast<int>(ease) - kFirstFamilyEase;
            return Mirrored(static_cast<Mode>(index % 3), static_cast<Family>(index / 3), t, shape);
        }
    }
}

}  // namespace engine
