#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every second loop plays backwards
};

// A timed animation, owned by the TweenManager or by the sequence it was put in.
// Its clock runs through the delay, then `loops` cycles of `duration` seconds. Start values are
// read when the delay is over (OnStart), so a tween picks up whatever its target holds by then.
// Subclasses say what a moment of a cycle looks like (Render).
class Tween {
public:
    explicit Tween(float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease, EaseShape shape);
    // The curve spans the whole cycle: its last key's time maps to the cycle's end.
    void SetEase(AnimationCurve curve);
    // -1 loops forever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    // The key that Tweens::Kill(target) looks for.
    void SetTarget(const void* target) { target_ = target; }
    // Ties the tween to an object's life: once the object is destroyed the tween does nothing
    // more, and the manager drops it.
    void BindTo(const Object& owner);

    // Seconds of one loop.
    double duration() const { return duration_; }
    // Delay plus every loop; infinite when looping forever.
    double extent() const;
    const void* target() const { return target_; }
    bool unscaled() const { return unscaled_; }
    bool killed() const { return killed_; }
    bool nested() const { return nested_; }
    bool TargetAlive() const;
    // Played through its last loop.
    bool AtEnd() const { return atEnd_; }

    // Moves the clock to `elapsed` seconds since the tween began, delay included, and shows
    // that moment. OnComplete fires each time the end is reached going forwards.
    void GoTo(double elapsed);
    void Advance(double delta) { GoTo(elapsed_ + delta); }
    virtual void Kill() { killed_ = true; }
    // A tween in a sequence follows the sequence's clock and plays its loops once through.
    void MarkNested();

protected:
    virtual void OnStart() {}
    // `eased` is the eased progress through the cycle: 0 at its start, 1 at its end (and beyond
    // either for overshooting eases); `loop` counts cycles from 0.
    virtual void Render(int loop, float eased) = 0;

    bool relative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    void SetDuration(double duration) { duration_ = duration; }

private:
    double PlayLength() const;
    float Eased(float progress) const;

    double duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    EaseShape shape_ = DefaultShape(Ease::OutQuad);
    std::optional<AnimationCurve> curve_;
    bool relative_ = false;
    bool unscaled_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    const void* target_ = nullptr;
    std::weak_ptr<const void> life_;
    bool bound_ = false;

    double elapsed_ = 0.0;
    bool started_ = false;
    bool atEnd_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace engine
