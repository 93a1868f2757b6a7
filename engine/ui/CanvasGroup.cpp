#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
    ++changes_;
}

GroupState GroupState::Under(const CanvasGroup* group) const {
    if (!group || !group->isActiveAndEnabled()) return *this;
    return {alpha * group->alpha(), blocksRaycasts && group->blocksRaycasts(), interactable && group->interactable()};
}

// Combining is order-free, so walking up gives the same state as walking down.
GroupState GroupState::Of(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        state = state.Under(t->gameObject().GetComponent<CanvasGroup>());
    }
    return state;
}

}  // namespace engine
