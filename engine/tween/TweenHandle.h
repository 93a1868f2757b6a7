#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"

namespace engine {

// A weak handle to a tween: options chain (`Tweens::Move(t, p, 1).SetEase(Ease::OutBack)`), and
// everything is a no-op once the tween is gone (completed, killed, or its target destroyed).
template <class Self>
class BasicTweenHandle {
public:
    // Still playing (or waiting out its delay).
    bool IsActive() const {
        const auto t = tween_.lock();
        return t && !t->killed();
    }
    // Seconds of one loop; for a sequence, its length so far.
    float Duration() const {
        const auto t = tween_.lock();
        return t ? static_cast<float>(t->duration()) : 0.0f;
    }
    // Stops where it is; OnComplete does not fire.
    void Kill() {
        if (const auto t = tween_.lock()) t->Kill();
    }
    std::shared_ptr<Tween> tween() const { return tween_.lock(); }

    Self& SetEase(Ease ease) { return Set([&](Tween& t) { t.SetEase(ease, DefaultShape(ease)); }); }
    Self& SetEase(Ease ease, float overshoot) {
        return Set([&](Tween& t) { t.SetEase(ease, {overshoot, DefaultShape(ease).period}); });
    }
    Self& SetEase(Ease ease, float overshoot, float period) {
        return Set([&](Tween& t) { t.SetEase(ease, {overshoot, period}); });
    }
    Self& SetEase(const AnimationCurve& curve) { return Set([&](Tween& t) { t.SetEase(curve); }); }
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // The end value becomes an offset from the start value.
    Self& SetRelative(bool relative = true) { return Set([&](Tween& t) { t.SetRelative(relative); }); }
    // true: runs on unscaled time, so it plays on while the time scale is 0.
    Self& SetUpdate(bool unscaled) { return Set([&](Tween& t) { t.SetUnscaled(unscaled); }); }
    Self& SetDelay(float seconds) { return Set([&](Tween& t) { t.SetDelay(seconds); }); }
    Self& OnUpdate(std::function<void()> fn) { return Set([&](Tween& t) { t.SetOnUpdate(std::move(fn)); }); }
    Self& OnComplete(std::function<void()> fn) { return Set([&](Tween& t) { t.SetOnComplete(std::move(fn)); }); }
    // The key for Tweens::Kill(target).
    Self& SetTarget(const void* target) { return Set([&](Tween& t) { t.SetTarget(target); }); }

protected:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    template <class Fn>
    Self& Set(Fn&& fn) {
        if (const auto t = tween_.lock()) fn(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> tween_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : BasicTweenHandle(std::move(tween)) {}
};

// A handle to a sequence (made by Tweens::Sequence()); converts to a TweenHandle, so a
// sequence can go inside another one.
class Sequence : public BasicTweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTween>& sequence) : BasicTweenHandle(sequence) {}
    operator TweenHandle() const { return TweenHandle(tween_); }

    Sequence& Append(const TweenHandle& tween) { return Edit([&](SequenceTween& s) { s.Append(tween.tween()); }); }
    Sequence& Join(const TweenHandle& tween) { return Edit([&](SequenceTween& s) { s.Join(tween.tween()); }); }
    Sequence& Insert(float at, const TweenHandle& tween) {
        return Edit([&](SequenceTween& s) { s.Insert(at, tween.tween()); });
    }
    Sequence& AppendInterval(float seconds) { return Edit([&](SequenceTween& s) { s.AppendInterval(seconds); }); }
    Sequence& AppendCallback(std::function<void()> fn) {
        return Edit([&](SequenceTween& s) { s.AppendCallback(std::move(fn)); });
    }
    Sequence& InsertCallback(float at, std::function<void()> fn) {
        return Edit([&](SequenceTween& s) { s.InsertCallback(at, std::move(fn)); });
    }

private:
    template <class Fn>
    Sequence& Edit(Fn&& fn) {
        return Set([&](Tween& t) { fn(static_cast<SequenceTween&>(t)); });
    }
};

}  // namespace engine
