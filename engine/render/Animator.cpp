/*
 * Plays keyframe clips on a tree of transforms. Each Update takes at most one due transition,
 * moves the clock on and then samples the playing clip: a track's path is resolved to a transform,
 * its keys are evaluated at the current time and the result is written there. Triggers and bools
 * are inputs that wait in their containers until DueTransition looks at them. States have to be
 * added before Play or a transition can reach them.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Needs at least one key, which Sample checks first. Times outside the keys hold the first or last
// value.
Vector3 SampleKeys(const std::vector<AnimationKey>& keys, float time, bool smooth) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key strictly later than `time`. The two returns above ensure that it has a
    // neighbour on each side and that b.time is greater than a.time, so the division below is
    // never by zero, even when two keys share a time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    float t = (time - a.time) / (b.time - a.time);
    // Slow at both ends, fastest in the middle: a quarter of the way, t = 0.25, becomes 0.0625 *
    // 2.5 = 0.156.
    if (smooth) t = t * t * (3.0f - 2.0f * t);
    return a.value + (b.value - a.value) * t;
}

// The value of the last key at or before `time`: flags do not blend.
Vector3 StepKeys(const std::vector<AnimationKey>& keys, float time) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimationKey& k) { return t < k.time; });
    return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

// Moves the transform only when the value differs from what it holds: a clip holding its pose
// then leaves the transform's version alone, and with it everything cached by that version
// (a rectangle's screen geometry, a body's pose in the physics world).
void Pose(Transform& target, AnimatedProperty property, Vector3 value) {
    switch (property) {
        case AnimatedProperty::Position:
            if (value != target.localPosition()) target.SetLocalPosition(value);
            break;
        case AnimatedProperty::Rotation: {
            const Quaternion rotation = Euler(value);
            // The comparison is exact, so the new rotation is normalised first; a mere difference
            // in length would otherwise count as a change.
            if (glm::normalize(rotation) != target.localRotation()) target.SetLocalRotation(rotation);
            break;
        }
        case AnimatedProperty::Scale:
            if (value != target.localScale()) target.SetLocalScale(value);
            break;
        case AnimatedProperty::Active: break;  // a flag, not a pose: Sample sets it
    }
}

}  // namespace

float AnimationClip::length() const {
    float length = 0.0f;
    for (const AnimationTrack& track : tracks) {
        // Keys are in time order, so the last is the latest. A clip without keys has length 0.
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

void Animator::AddState(std::string name, AnimationClip clip) {
    const bool first = current_.empty();
    // Copied before `name` is moved into the map below. Adding an existing name again replaces its
    // clip in place, so playing_ still points at the right node.
    if (first) current_ = name;
    AnimationClip& added = states_[std::move(name)];
    added = std::move(clip);
    if (first) playing_ = &added;
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

void Animator::SetBool(std::string_view name, bool value) {
    if (auto it = bools_.find(name); it != bools_.end()) {
        it->second = value;
    } else {
        bools_.emplace(std::string(name), value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(std::string_view state) {
    const auto found = states_.find(state);
    // An unknown name leaves the current state and its time as they are.
    if (found == states_.end()) return;
    current_ = std::string(state);
    playing_ = &found->second;
    time_ = 0.0f;
}

// Transitions are tried in the order they were added, and the first that is due wins.
const AnimatorTransition* Animator::DueTransition() const {
    for (const AnimatorTransition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        switch (t.when) {
            case AnimatorTransition::When::Trigger:
                if (triggers_.contains(t.parameter)) return &t;
                break;
            case AnimatorTransition::When::BoolTrue:
            case AnimatorTransition::When::BoolFalse:
                // Without the check on `to`, a bool that stays true would restart its state every
                // frame. A bool that was never set reads as false, so it satisfies BoolFalse.
                if (t.to != current_ && GetBool(t.parameter) == (t.when == AnimatorTransition::When::BoolTrue)) return &t;
                break;
            case AnimatorTransition::When::ClipEnd:
                // time_ is still the time sampled last frame. Looping clips never end.
                if (playing_ && !playing_->loop && time_ >= playing_->length()) return &t;
                break;
        }
    }
    return nullptr;
}

void Animator::Update() {
    if (const AnimatorTransition* t = DueTransition()) {
        // Only the trigger of the transition taken is used up; others that are set wait for a
        // later frame.
        if (t->when == AnimatorTransition::When::Trigger) ResetTrigger(t->parameter);
        Play(t->to);
    }
    // A state entered just now starts at 0 and gets this frame's whole step, so its first sample
    // is already one step in.
    time_ += (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    Sample();
}

void Animator::Sample() {
    if (!playing_) return;
    const AnimationClip& clip = *playing_;
    const float length = clip.length();
    // A looping clip of length 2 at time 5 samples at 1. Length 0 is kept away from fmod, which
    // would give NaN. Other clips run past their end, where the last key holds.
    const float time = clip.loop && length > 0.0f ? std::fmod(time_, length) : time_;
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = track.keys.empty() ? nullptr : Resolve(track.path);
        if (!target) continue;
        if (track.property == AnimatedProperty::Active) {
            target->gameObject().SetActive(StepKeys(track.keys, time).x > 0.5f);
        } else {
            Pose(*target, track.property, SampleKeys(track.keys, time, clip.smooth));
        }
    }
}

// Walks down one name at a time: "Body/Arm" finds Body, then Arm beneath it. An empty path gives
// the animator's own transform; a missing child ends the walk with null, and Sample skips that
// track.
Transform* Animator::Resolve(const std::string& path) const {
    Transform* t = &transform();
    std::string_view rest = path;
    while (t && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        t = t->Find(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return t;
}

}  // namespace engine
