/*
 * Keeps an object's component lists and its cached active state in step, and runs the behaviour
 * hooks that follow from changes to either. A change of activity first refreshes the cached flags
 * down the subtree, then walks it again to run OnDisable or to ask the scene for a wake-up.
 * AwakeBehaviours runs Awake and OnEnable, and onEnableCalled_ keeps those two hooks paired with
 * OnDisable across both paths.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    // The transform bypasses AddComponent and Attach, so the owner and exact type they would set
    // are filled in by hand.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    transform->exactType_ = ComponentTypeOf<Transform>();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Members outlive the destructor body, so the behaviours still exist while they are delisted.
    for (Behaviour* b : behaviours_) scene_->Delist(*b);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    scene_->NotifyLayerChanged(*this);
}

void GameObject::CacheActivity() {
    const Transform* parent = transform_->parent();
    // Reads the parent's cached flag, so a parent must be updated before its children.
    const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // the subtree below already agrees with it
    activeInHierarchy_ = active;
    for (Behaviour* b : behaviours_) b->objectActive_ = active;
    for (Transform* child : transform_->children()) child->gameObject().CacheActivity();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActivityMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActivityMaybeChanged(bool wasActive) {
    CacheActivity();
    const bool now = activeInHierarchy();
    // Switching on an object under an inactive parent changes activeSelf_ only: both values are
    // false here and no hook runs.
    if (now != wasActive) ApplyActivity(now);
}

// Walks the subtree whose activity just changed; children that are inactive themselves did not change.
void GameObject::ApplyActivity(bool active) {
    if (active) {
        scene_->WakeWhenReady(*this);
    } else {
        for (Behaviour* b : behaviours_) {
            if (b->onEnableCalled_) {
                // Cleared before the hook, so an OnDisable that deactivates or disables again does
                // not run twice.
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
        }
        scene_->NotifyDeactivated(*this);
    }
    const auto children = transform_->children();
    for (Transform* child : children) {
        if (child->gameObject().activeSelf_) child->gameObject().ApplyActivity(active);
    }
}

void GameObject::AwakeBehaviours() {
    if (!activeInHierarchy() || destroyPending_) return;
    scene_->NoteStartable(*this);
    // Index loop: Awake may add components.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // Checked after Awake, which may have disabled the behaviour, deactivated the object or
        // already triggered OnEnable through SetEnabled.
        if (b->enabled_ && !b->onEnableCalled_ && !b->destroyed_ && activeInHierarchy()) {
            b->onEnableCalled_ = true;
            b->OnEnable();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // Taken before the move empties `component`; the pointer stays valid because only ownership
    // changes hands.
    auto* behaviour = component->As<Behaviour>();
    components_.push_back(std::move(component));
    if (behaviour) {
        behaviour->objectActive_ = activeInHierarchy_;
        behaviours_.push_back(behaviour);
        scene_->Enlist(*behaviour);
        scene_->WakeWhenReady(*this);
    }
}

void GameObject::RemoveComponent(Component& component) {
    if (auto* b = component.As<Behaviour>()) {
        // Both lists drop the raw pointer before the erase below deletes the component.
        scene_->Delist(*b);
        std::erase(behaviours_, b);
    }
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before Awake only the flag is recorded; AwakeBehaviours reads it later.
    if (!awoken_ || destroyed_ || !gameObject().activeInHierarchy()) return;
    if (enabled && !onEnableCalled_) {
        gameObject().scene().NoteStartable(gameObject());
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject().activeInHierarchy();
}

}  // namespace engine
