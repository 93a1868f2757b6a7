#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup;
class GameObject;

// What the enabled canvas groups on an object and above it allow together: alphas multiply,
// and one group that blocks no raycasts or is not interactable decides for everything below it.
struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    // This state with `group` (may be none) one level further down.
    GroupState Under(const CanvasGroup* group) const;
    static GroupState Of(const GameObject& object);
};

// Fades, hides from the pointer or locks a whole branch of the user interface.
class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // kept in [0, 1]
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) {
        blocksRaycasts_ = blocks;
        ++changes_;
    }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) {
        interactable_ = interactable;
        ++changes_;
    }
    // Counts every change of any group (enabled or not included), so a follower can tell at once
    // that no group changed.
    static std::uint64_t changes() { return changes_; }

protected:
    void OnEnable() override { ++changes_; }
    void OnDisable() override { ++changes_; }

private:
    static inline std::uint64_t changes_ = 0;
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
