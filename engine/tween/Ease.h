#pragma once

namespace engine {

// Named easing curves: progress t in [0, 1] maps to an eased value that starts at 0 and ends at 1
// (Back and Elastic overshoot on the way).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// The two shape parameters some families take:
// - Back: overshoot is how far it swings past the ends (1.70158 by default, about 10%).
// - Elastic: overshoot is the amplitude (values below 1 count as 1), period the length of one
//   wobble as a share of the whole (0.3; 0.45 for InOutElastic).
// - Flash family: overshoot is the number of flashes, rounded, at least 1; period in [-1, 1]
//   weights them: 0 keeps every flash full height, towards 1 they fade into the resting value,
//   towards -1 they start small and grow. The resting value is 1 after an odd number of flashes
//   and 0 after an even one. The default is one flash, so Flash, InFlash, OutFlash and InOutFlash
//   are exactly Linear, InQuad, OutQuad and InOutQuad unless asked for more.
// The other families ignore both.
struct EaseShape {
    float overshoot;
    float period;
};
EaseShape DefaultShape(Ease ease);

// t is clamped to [0, 1]; every ease gives 0 at 0 and 1 at 1 with its default shape.
float Evaluate(Ease ease, float t);
float Evaluate(Ease ease, float t, EaseShape shape);

}  // namespace engine
