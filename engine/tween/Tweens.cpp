/*
 * Builds tweens for a transform's position, scale and rotation, plus waits and sequences, and
 * passes them to the current scene's TweenManager. The transform functions wrap a getter and a
 * setter in a tween, bind it to the transform and end in Play, which records the target, queues
 * the tween and returns its handle. Start values are read when a tween starts, not when it is
 * made. Killing goes back through the manager, matching on the target address that Play stored.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {
namespace {

// Null when there is no current scene or it has no manager, so the kill functions then do nothing.
// Play doesn't use this: it needs a current scene.
TweenManager* Manager() {
    Scene* scene = Scene::CurrentOrNull();
    return scene ? scene->FindService<TweenManager>() : nullptr;
}

// Only the y of a vector property.
template <class Get, class Set>
TweenHandle ToY(Transform& transform, float end, float duration, Get get, Set set) {
    // std::invoke lets get and set be member function pointers as well as lambdas.
    return To(transform, [get](Transform& t) { return std::invoke(get, t).y; },
              [get, set](Transform& t, float y) {
                  // Read the whole vector again at each step, so x and z keep what others wrote
                  // meanwhile. If another tween has brought x to 3, this writes (3, y, z) and not
                  // the x from its own start.
                  Vector3 v = std::invoke(get, t);
                  v.y = y;
                  std::invoke(set, t, v);
              },
              end, duration);
}

// Chooses what is blended: Euler angles or quaternions. From zero to (0, 0, -360), blending the
// angles passes -180 degrees at eased progress 0.5 and makes a whole turn, while as quaternions
// both ends are the same orientation and nothing would visibly move.
template <class Get, class Set>
TweenHandle RotateTo(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode, Get get, Set set) {
    if (mode == RotateMode::FastBeyond360) {
        return To(transform, [get](Transform& t) { return EulerAngles(std::invoke(get, t)); },
                  [set](Transform& t, Vector3 degrees) { std::invoke(set, t, Euler(degrees)); }, endDegrees, duration);
    }
    return To(transform, get, set, Euler(endDegrees), duration);
}

// A rotation tween whose end is worked out when it starts, so movement of the transform between
// the call and the start is taken into account.
class LookAtTween final : public ValueTween<Quaternion> {
public:
    // The identity end is only a placeholder: OnStart replaces it before it is read. The lambdas
    // refer to the transform itself, so the tween must not run after it is gone; LookAt binds it
    // for that.
    LookAtTween(Transform& transform, Vector3 point, float duration)
        : ValueTween([&transform] { return transform.rotation(); },
                     [&transform](Quaternion q) { transform.SetRotation(q); }, Quaternion{1, 0, 0, 0}, duration),
          transform_(transform),
          point_(point) {}

private:
    void OnStart() override {
        // SetEnd must come before the base OnStart, which copies the end into the value that
        // Render blends towards.
        SetEnd(LookRotation(point_ - transform_.position()));
        ValueTween::OnStart();
    }
    Transform& transform_;
    Vector3 point_;
};

// A tween that only waits.
class WaitTween final : public Tween {
public:
    using Tween::Tween;

private:
    // Nothing to draw: the duration does the waiting, and DelayedCall hangs its work on
    // completion.
    void Render(int /*loop*/, float /*eased*/) override {}
};

}  // namespace

// The target is set before the tween is queued, so Kill can match it; with the default null target
// it can't be killed by target.
TweenHandle Play(std::shared_ptr<Tween> tween, const void* target) {
    tween->SetTarget(target);
    // Take the handle first: the move below leaves `tween` empty.
    TweenHandle handle(tween);
    Scene::Current().GetService<TweenManager>().Add(std::move(tween));
    return handle;
}

TweenHandle Move(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

TweenHandle MoveLocal(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

TweenHandle MoveY(Transform& transform, float end, float duration) {
    // The end is a plain float, so a relative MoveY adds to y alone.
    return ToY(transform, end, duration, &Transform::position, &Transform::SetPosition);
}

TweenHandle MoveLocalY(Transform& transform, float end, float duration) {
    return ToY(transform, end, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle Scale(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

TweenHandle Scale(Transform& transform, float uniformEnd, float duration) {
    // Fills all three axes: 1.2 becomes (1.2, 1.2, 1.2).
    return Scale(transform, Vector3{uniformEnd}, duration);
}

TweenHandle Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    return RotateTo(transform, endDegrees, duration, mode, &Transform::rotation, &Transform::SetRotation);
}

TweenHandle RotateLocal(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    return RotateTo(transform, endDegrees, duration, mode, &Transform::localRotation, &Transform::SetLocalRotation);
}

// Slerps straight to the given rotation, so unlike FastBeyond360 it can't make whole turns.
TweenHandle RotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return To(transform, &Transform::rotation, &Transform::SetRotation, end, duration);
}

TweenHandle RotateLocalQuaternion(Transform& transform, Quaternion end, float duration) {
    return To(transform, &Transform::localRotation, &Transform::SetLocalRotation, end, duration);
}

TweenHandle LookAt(Transform& transform, Vector3 worldPoint, float duration) {
    auto tween = std::make_shared<LookAtTween>(transform, worldPoint, duration);
    // Play only records the address for Kill; BindTo is what ends the tween once the transform is
    // destroyed.
    tween->BindTo(transform);
    return Play(std::move(tween), &transform);
}

TweenHandle ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    auto tween = std::make_shared<ShakeTween>([&transform] { return transform.localScale(); },
                                              [&transform](Vector3 s) { transform.SetLocalScale(s); }, duration,
                                              strength, vibrato, randomness, fadeOut);
    tween->BindTo(transform);
    return Play(std::move(tween), &transform);
}

// Has no target, so Kill(target) never matches it; keep the handle to cancel a single call.
TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto call = std::make_shared<WaitTween>(delay);
    call->SetUnscaled(ignoreTimeScale);
    call->SetOnComplete(std::move(fn));
    return Play(std::move(call));
}

engine::Sequence Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    // Made before the move, as a Sequence handle, because Play returns only a plain TweenHandle.
    engine::Sequence handle(sequence);
    Play(std::move(sequence));
    return handle;
}

void Kill(const void* target) {
    if (TweenManager* manager = Manager()) manager->Kill(target);
}

// Compares by address: this is the same pointer the transform functions gave to Play as target.
void Kill(const Transform& target) { Kill(static_cast<const void*>(&target)); }

void KillAll() {
    if (TweenManager* manager = Manager()) manager->KillAll();
}

}  // namespace engine::Tweens
