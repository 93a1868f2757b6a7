#pragma once
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// How value tweens blend and offset their values. Plain vector types (float, Vector2/3/4 and
// colour types with + - and * float) use the templates; a type that blends differently adds
// its own overloads next to it.
template <class T>
T TweenLerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Quaternion TweenLerp(const Quaternion& from, const Quaternion& to, float t) { return glm::slerp(from, to, t); }

// A relative end value is added to the start; a relative rotation is turned on top of it.
template <class T>
T TweenOffset(const T& start, const T& by) {
    return start + by;
}
inline Quaternion TweenOffset(const Quaternion& start, const Quaternion& by) { return start * by; }

// Drives any value through a getter and a setter: the start is read when the tween starts,
// and every frame the setter gets the blend of start and end at the eased progress.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void OnStart() override {
        from_ = getter_();
        to_ = relative() ? TweenOffset(from_, end_) : end_;
    }
    void Render(int /*loop*/, float eased) override { setter_(TweenLerp(from_, to_, eased)); }
    // For tweens whose end depends on the state at their start.
    void SetEnd(T end) { end_ = end; }

private:
    Getter getter_;
    Setter setter_;
    T end_;  // the end value, or the offset when relative
    T from_{};
    T to_{};
};

}  // namespace engine
