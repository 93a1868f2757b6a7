/*
 * Makes objects, wakes and starts their behaviours, runs the frame hooks and services in a fixed
 * order, and removes what was destroyed. New objects come from CreateObject, within a BuildScope
 * when a prefab is built; destroys are queued and carried out by FlushDestroys late in Frame. One
 * counter numbers objects and behaviours alike, and objects_ and the rosters must stay sorted by
 * those serials, because removal searches them by bisection. Scenes stack through the current
 * pointer, so they have to end in the reverse order of their making.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"

namespace engine {
namespace {
Scene* current = nullptr;

// Breadth-first: the list grows while the index walks it, so an object comes before its children.
std::vector<GameObject*> SubtreeOf(GameObject& root) {
    std::vector<GameObject*> all{&root};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Transform* child : all[i]->transform().children()) all.push_back(&child->gameObject());
    }
    return all;
}
}  // namespace

Scene::Scene() : previous_(current) {
    current = this;
    Time::Reset();
}

Scene::~Scene() {
    // Roots first; each destroy takes its subtree with it.
    while (!objects_.empty()) {
        // The oldest object may have been moved under a younger one, so the climb to the top is
        // needed even from the front of the list.
        GameObject* root = objects_.front().get();
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        DestroyNow(*root);
    }
    // The ordered list holds raw pointers into services_, so it is emptied before the services are
    // freed. Both outlast the objects, whose destruction still calls service hooks.
    orderedServices_ = std::make_shared<const std::vector<Service*>>();
    services_.clear();
    current = previous_;
}

Scene& Scene::Current() {
    assert(current && "no scene");
    return *current;
}
Scene* Scene::CurrentOrNull() { return current; }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    object.serial_ = nextSerial_++;
    // With false the local pose is kept as it is and now counts from the parent.
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    BuildScope scope(*this);
    GameObject& root = CreateObject(prefab.name(), parent);
    prefab.Build(root);
    return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    BuildScope scope(*this);
    GameObject& root = CreateObject(prefab.name(), parent);
    prefab.Build(root);
    // Set while the scope is still open, so an Awake already sees the final world pose instead of
    // the one the prefab gave.
    root.transform().SetPositionAndRotation(position, rotation);
    return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ > 0) return;
    // Objects made by an Awake below queue again and are woken by this same loop.
    while (!scene_.pendingWake_.empty()) {
        // The batch is taken out before the walk, because a scope opened inside an Awake can add
        // to pendingWake_, which would invalidate an iteration over it.
        auto batch = std::move(scene_.pendingWake_);
        scene_.pendingWake_.clear();
        for (auto& ref : batch) {
            if (ref) ref->AwakeBehaviours();
        }
    }
}

void Scene::WakeWhenReady(GameObject& object) {
    if (building()) {
        // An object may report more than once during a build; a single entry keeps it from being
        // woken twice by one batch.
        if (std::find(pendingWake_.begin(), pendingWake_.end(), Ref<GameObject>(object)) == pendingWake_.end()) {
            pendingWake_.push_back(object);
        }
        return;
    }
    object.AwakeBehaviours();
}

// An undelayed request marks the object, and later requests are then ignored. A delayed one leaves
// no mark, so a sooner destroy can overtake it: after a delay of 5 and then one of 0, the object
// goes in this frame's flush, and the older entry is dropped there because its Ref has become
// empty.
void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyPending_) return;
    if (delay <= 0.0f) object.destroyPending_ = true;
    pendingDestroys_.push_back({object, {}, Time::timeAsDouble() + std::max(0.0f, delay)});
}

void Scene::Destroy(Component& component) {
    if (component.As<Transform>()) return;  // a transform goes only with its object
    pendingDestroys_.push_back({{}, component, Time::timeAsDouble()});
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag() == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

template <class Fn>
void Scene::ForEachRunningBehaviour(Fn&& fn) {
    // Objects and components added during the pass wait for the next frame.
    const std::size_t count = objects_.size();
    // Goes by index, since a callback may add objects and reallocate the vector. The count from
    // the start leaves out newcomers, and the second test guards against a list that has shrunk.
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (!object.activeInHierarchy()) continue;
        const std::size_t behaviourCount = object.behaviours_.size();
        for (std::size_t j = 0; j < behaviourCount && j < object.behaviours_.size(); ++j) {
            Behaviour* b = object.behaviours_[j];
            // The object's activity is tested again for each behaviour, as the callback of an
            // earlier one may have switched it off.
            if (b->started_ && b->enabled_ && !b->destroyed_ && object.activeInHierarchy()) fn(*b);
        }
    }
}

// Objects in creation order, and an object's behaviours in the order they were added.
bool Scene::WalksBefore(const Behaviour* a, const Behaviour* b) {
    const std::uint64_t objectA = a->gameObject().serial_, objectB = b->gameObject().serial_;
    return objectA != objectB ? objectA < objectB : a->serial_ < b->serial_;
}

// The serial must be given before the insertion, which sorts by it. A behaviour added late to an
// old object lands in the middle: serial 9 on object 3 goes ahead of serial 6 on object 5.
void Scene::Enlist(Behaviour& behaviour) {
    behaviour.serial_ = nextSerial_++;
    for (Roster* roster : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        auto& members = roster->members;
        members.insert(std::upper_bound(members.begin(), members.end(), &behaviour, WalksBefore), &behaviour);
    }
}

// The search relies on the behaviour still having the owner and serial it was enlisted with. One
// already dropped from a roster as idle is just not found there.
void Scene::Delist(Behaviour& behaviour) {
    for (Roster* roster : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        auto& members = roster->members;
        const auto it = std::lower_bound(members.begin(), members.end(), &behaviour, WalksBefore);
        if (it != members.end() && *it == &behaviour) members.erase(it);
    }
}

// The walk of ForEachRunningBehaviour over one hook's roster. Behaviours added during the pass
// have not started, so they wait for the next frame as they would there.
template <class Fn>
void Scene::RunHook(Roster& roster, Fn&& fn) {
    // A hook may add behaviours and so shift the members, hence the walk over a copy. The three
    // hooks share pass_, so one pass must end before another begins.
    pass_.assign(roster.members.begin(), roster.members.end());
    bool idleFound = false;
    for (Behaviour* b : pass_) {
        if (!b->started_ || !b->enabled_ || b->destroyed_ || !b->objectActive_) continue;
        fn(*b);
        // The walk only notes that a mark was seen; the roster is cleaned afterwards, and a pass
        // that met no mark skips that scan.
        idleFound = idleFound || (b->idleHooks_ & roster.idleMark) != 0;
    }
    if (idleFound) {
        std::erase_if(roster.members, [&](const Behaviour* b) { return (b->idleHooks_ & roster.idleMark) != 0; });
    }
}

// Two flags work together: the scene's lets RunPendingStarts return at once, the object's lets it
// pass over objects with nothing new.
void Scene::NoteStartable(GameObject& object) {
    object.mayStart_ = true;
    startsPending_ = true;
}

void Scene::RunPendingStarts() {
    if (!startsPending_) return;
    // Both flags are cleared before the Starts they cover, so a behaviour made ready by a Start
    // raises them again. If the walk has already gone past its object, it is started next frame.
    startsPending_ = false;
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        // Only an object told of a behaviour that may be ready can hold one.
        if (!object.mayStart_) continue;
        object.mayStart_ = false;
        // The size is read anew each time, so a behaviour that a Start adds to this same object
        // can still start in this pass if it is ready.
        for (std::size_t j = 0; j < object.behaviours_.size(); ++j) {
            Behaviour* b = object.behaviours_[j];
            if (b->awoken_ && !b->started_ && b->isActiveAndEnabled()) {
                b->started_ = true;
                b->Start();
            }
        }
    }
}

// Starts come before the hooks, because RunHook skips behaviours that have not started. Fixed
// steps run zero or more times, each with the behaviours ahead of the services. Destroys wait
// until after LateUpdate, so an object destroyed in Update still exists there, and services reach
// EndFrame with it already gone.
void Scene::Frame(double unscaledDelta, double realtime) {
    Time::BeginFrame(unscaledDelta, realtime);
    ForEachService([&](Service& s) { s.BeginFrame(); });
    RunPendingStarts();
    for (int steps = Time::TakeDueFixedSteps(); steps > 0; --steps) {
        Time::BeginFixedStep();
        RunHook(fixedUpdates_, [](Behaviour& b) { b.FixedUpdate(); });
        ForEachService([&](Service& s) { s.FixedStep(); });
        Time::EndFixedStep();
    }
    RunHook(updates_, [](Behaviour& b) { b.Update(); });
    ForEachService([&](Service& s) { s.AfterUpdate(); });
    RunHook(lateUpdates_, [](Behaviour& b) { b.LateUpdate(); });
    FlushDestroys();
    ForEachService([&](Service& s) { s.EndFrame(); });
}

void Scene::SendApplicationPause(bool paused) {
    ForEachRunningBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Scene::SendApplicationQuit() {
    ForEachRunningBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Scene::FlushDestroys() {
    const double now = Time::timeAsDouble();
    // Index loop: OnDestroy may destroy more objects, which go in this same flush.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // Copied, not referenced: an OnDestroy may queue more destroys and reallocate the vector.
        PendingDestroy pending = pendingDestroys_[i];
        // The small slack absorbs rounding in the summed times, so an entry due a hair after now
        // does not wait another frame.
        if (pending.due > now + 1e-9) continue;
        pendingDestroys_[i].due = -1.0;  // handled
        if (GameObject* object = pending.object.get()) {
            DestroyNow(*object);
        } else if (Component* component = pending.component.get()) {
            GameObject& owner = component->gameObject();
            if (auto* b = component->As<Behaviour>()) {
                // The flag is cleared before the call so that OnDisable cannot come twice for one
                // OnEnable. A behaviour that never awoke gets no OnDestroy.
                if (b->onEnableCalled_) {
                    b->onEnableCalled_ = false;
                    b->OnDisable();
                }
                if (b->awoken_) b->OnDestroy();
                b->destroyed_ = true;
            }
            // Services are told before the removal, while the component can still be read.
            ForEachService([&](Service& s) { s.OnComponentDestroyed(*component); });
            owner.RemoveComponent(*component);
        }
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& p) {
        return p.due < 0.0 || (!p.object && !p.component);
    });
}

// Works in two passes, so that each OnDisable in the subtree has run before the first OnDestroy,
// and the objects are freed only after both. An OnDestroy can therefore still reach the others in
// the subtree.
void Scene::DestroyNow(GameObject& root) {
    const auto subtree = SubtreeOf(root);
    for (GameObject* object : subtree) {
        object->destroyPending_ = true;
        for (Behaviour* b : object->behaviours_) {
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
        }
    }
    for (GameObject* object : subtree) {
        for (Behaviour* b : object->behaviours_) {
            if (b->awoken_ && !b->destroyed_) b->OnDestroy();
            b->destroyed_ = true;
        }
        ForEachService([&](Service& s) { s.OnObjectDestroyed(*object); });
    }
    // Takes the root out of its parent's child list, which would otherwise keep a pointer to a
    // freed transform.
    root.transform().SetParent(nullptr, true);
    // The objects are in creation order: one pass from the subtree's oldest object takes it out.
    std::vector<std::uint64_t> serials;
    for (const GameObject* object : subtree) serials.push_back(object->serial_);
    std::sort(serials.begin(), serials.end());
    auto kept = std::lower_bound(objects_.begin(), objects_.end(), serials.front(),
                                 [](const auto& object, std::uint64_t serial) { return object->serial_ < serial; });
    // Survivors slide down over the doomed slots in order. With serials 1 to 5 and a subtree of 2
    // and 4, 3 moves into the slot of 2 and frees it, 5 moves into the slot 3 left, and the erase
    // frees 4, leaving 1, 3, 5.
    for (auto it = kept; it != objects_.end(); ++it) {
        if (!std::binary_search(serials.begin(), serials.end(), (*it)->serial_)) *kept++ = std::move(*it);
    }
    objects_.erase(kept, objects_.end());
}

void Scene::NotifyDeactivated(GameObject& object) {
    ForEachService([&](Service& s) { s.OnObjectDeactivated(object); });
}

void Scene::NotifyLayerChanged(GameObject& object) {
    ForEachService([&](Service& s) { s.OnLayerChanged(object); });
}

void Scene::SortServices() {
    std::vector<Service*> ordered;
    for (auto& [type, service] : services_) ordered.push_back(service.get());
    // Services of equal order keep the map's type_index order, which is up to the implementation,
    // so two that depend on their sequence need different orders.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Service* a, const Service* b) { return a->order() < b->order(); });
    orderedServices_ = std::make_shared<const std::vector<Service*>>(std::move(ordered));
}

}  // namespace engine
