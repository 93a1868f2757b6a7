#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the Euler angles, so (0, 0, -360) is one whole turn
};

// Making and killing the tweens of the current scene. Every tween starts playing on the next
// frame and uses OutQuad unless told otherwise (sequences and shakes use Linear).
namespace Tweens {

// Hands a tween to the current scene's TweenManager.
TweenHandle Play(std::shared_ptr<Tween> tween, const void* target = nullptr);

// Any value, through a getter and a setter. The caller keeps whatever they touch alive.
template <class T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
               T end, float duration) {
    return Play(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// A value of an engine object (a component, usually), read and written through `get(owner)`
// and `set(owner, value)`, which may be member function pointers. The tween's target is the
// owner, so Kill(&owner) stops it, and it stops by itself once the owner is destroyed.
// This is how other modules add tweens for their own types, e.g. a UI fade:
//     TweenHandle Fade(Image& image, float alpha, float duration) {
//         return Tweens::To(image, [](Image& i) { return i.color().a; },
//                           [](Image& i, float a) { i.SetAlpha(a); }, alpha, duration);
//     }
template <class O, class T, class Get, class Set>
TweenHandle To(O& owner, Get get, Set set, T end, float duration) {
    static_assert(std::is_base_of_v<Object, O>, "a tween's owner must be an engine object");
    O* target = &owner;
    auto tween = std::make_shared<ValueTween<T>>([target, get] { return static_cast<T>(std::invoke(get, *target)); },
                                                 [target, set](T v) { std::invoke(set, *target, v); }, end, duration);
    tween->BindTo(owner);
    return Play(std::move(tween), target);
}

// World and local position.
TweenHandle Move(Transform& transform, Vector3 end, float duration);
TweenHandle MoveLocal(Transform& transform, Vector3 end, float duration);
// One axis only, so other tweens may drive the other two meanwhile.
TweenHandle MoveY(Transform& transform, float end, float duration);
TweenHandle MoveLocalY(Transform& transform, float end, float duration);
// Local scale.
TweenHandle Scale(Transform& transform, Vector3 end, float duration);
TweenHandle Scale(Transform& transform, float uniformEnd, float duration);
// World and local rotation to Euler angles in degrees. Relative: Fast turns by the given angles
// on top of the start rotation; FastBeyond360 adds them to the start's Euler angles.
TweenHandle Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle RotateLocal(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle RotateQuaternion(Transform& transform, Quaternion end, float duration);
TweenHandle RotateLocalQuaternion(Transform& transform, Quaternion end, float duration);
// Turns +z towards a world point, with world up; the end rotation is taken when the tween starts.
TweenHandle LookAt(Transform& transform, Vector3 worldPoint, float duration);

// Shakes the local scale about its start and comes back to it. The shake makes
// max(2, vibrato x duration) moves, each leaving in the direction opposite the last one, turned
// by up to `randomness` degrees; with fadeOut the moves shrink towards the end.
TweenHandle ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);

// Calls `fn` once `delay` seconds have passed; by default on unscaled time.
TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

// An empty sequence, playing from the next frame.
engine::Sequence Sequence();

// Kill every tween playing on its own whose target is `target` (a transform's tweens have it
// as target). Tweens inside a sequence belong to the sequence: kill the sequence to stop them.
void Kill(const void* target);
void Kill(const Transform& target);
void KillAll();

}  // namespace Tweens
}  // namespace engine
