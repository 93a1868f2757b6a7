/*
 * Turns a clock position into a loop number and an eased progress for the subclass to draw. GoTo
 * does all the work: it waits out the delay, calls OnStart once, renders, then fires the
 * callbacks. A killed tween, or one whose bound object is gone, ignores it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

namespace engine {

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)) {}

void Tween::SetEase(Ease ease, EaseShape shape) {
    ease_ = ease;
    shape_ = shape;
    // A curve takes precedence over a named ease, so it has to be dropped here.
    curve_.reset();
}

void Tween::SetEase(AnimationCurve curve) { curve_ = std::move(curve); }

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::BindTo(const Object& owner) {
    life_ = owner.LifeToken();
    bound_ = true;
}

void Tween::MarkNested() {
    nested_ = true;
    // An endless tween has an infinite extent, which would make the sequence's duration infinite
    // too.
    if (loops_ < 0) loops_ = 1;
}

// The token of an unbound tween also reads as expired, hence the separate flag.
bool Tween::TargetAlive() const { return !bound_ || !life_.expired(); }

double Tween::PlayLength() const {
    // Tested before the loop count, so an endless tween of zero duration has length 0 and can end.
    if (duration_ <= 0.0) return 0.0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

double Tween::extent() const { return delay_ + PlayLength(); }

float Tween::Eased(float progress) const {
    if (curve_) return curve_->Evaluate(progress * curve_->endTime());
    return Evaluate(ease_, progress, shape_);
}

void Tween::GoTo(double elapsed) {
    if (killed_ || !TargetAlive()) return;
    elapsed_ = elapsed;
    const double position = elapsed - delay_;
    if (!started_) {
        if (position < 0.0) return;
        started_ = true;
        OnStart();
    }

    const bool wasAtEnd = atEnd_;
    const double length = PlayLength();
    // Compared with the extent itself, so a sequence that shows a tween at its extent ends it.
    atEnd_ = elapsed >= extent();
    const double played = atEnd_ ? length : std::clamp(position, 0.0, length);

    int loop = 0;
    float progress = 1.0f;
    if (duration_ > 0.0) {
        // With duration 2 and 3 loops, 5 seconds played is loop 2 at progress 0.5. At the end it
        // is loop 2 at progress 1, not the start of a fourth loop.
        const double cycles = atEnd_ ? loops_ : played / duration_;
        loop = atEnd_ ? loops_ - 1 : static_cast<int>(cycles);  // cycles >= 0: truncation is floor
        progress = static_cast<float>(cycles - loop);
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
    }
    Render(loop, Eased(progress));

    if (!killed_ && onUpdate_) onUpdate_();
    // Render and onUpdate_ may kill the tween, so killed_ is tested again before each callback.
    if (!killed_ && atEnd_ && !wasAtEnd && onComplete_) onComplete_();
}

}  // namespace engine
