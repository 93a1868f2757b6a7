#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

// Local position, local Euler angles (degrees), local scale, or the active flag (value.x > 0.5).
enum class AnimatedProperty { Position, Rotation, Scale, Active };

struct AnimationKey {
    float time = 0.0f;
    Vector3 value{0.0f};
};

struct AnimationTrack {
    std::string path;  // child names joined by '/', empty for the animator's own object
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;  // in time order
};

// A small clip of transform keyframes.
struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    bool smooth = true;  // ease in and out between keys instead of straight lines
    float length() const;
};

// Leaves `from` (empty: whichever state plays) for `to` when its condition holds. A trigger is
// used up by the transition it fires; bool transitions never restart the state already playing.
struct AnimatorTransition {
    enum class When { Trigger, BoolTrue, BoolFalse, ClipEnd };
    std::string from;
    std::string to;
    When when = When::Trigger;
    std::string parameter;
};

// Named states playing clips, switched by triggers and bools. Every frame (headless too) it takes
// the first due transition, advances the state's time and writes the clip's values at that time,
// so a clip's last key is always written before the state is left.
class Animator : public Behaviour {
public:
    float speed = 1.0f;
    bool useUnscaledTime = false;

    // The first state added is the one the animator starts in.
    void AddState(std::string name, AnimationClip clip);
    void AddTransition(AnimatorTransition transition);

    // A trigger stays set until a transition uses it (or it is reset).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Starts a state from its beginning now.
    void Play(std::string_view state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }

    void Update() override;

private:
    const AnimatorTransition* DueTransition() const;
    void Sample();
    Transform* Resolve(const std::string& path) const;

    std::map<std::string, AnimationClip, std::less<>> states_;
    std::vector<AnimatorTransition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::string current_;
    const AnimationClip* playing_ = nullptr;  // current_'s clip: map nodes stay put as states are added
    float time_ = 0.0f;
};

}  // namespace engine
