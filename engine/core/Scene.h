#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

// Owns every GameObject and the engine services, and runs one frame at a time in the engine's
// frame order. One scene is current at a time; static facades (Physics, Input, Tweens, ...) use it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static Scene* CurrentOrNull();

    // A new object, woken at once unless a build (Instantiate, BuildScope) is in progress.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    template <class T>
    T* Instantiate(const Template<T>& t, Transform* parent = nullptr) {
        return t.prefab ? Instantiate(*t.prefab, parent).template GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Instantiate(const Template<T>& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
        return t.prefab ? Instantiate(*t.prefab, position, rotation, parent).template GetComponent<T>() : nullptr;
    }

    // Takes effect at the end of the frame, or at the end of the first frame `delay` seconds of
    // scaled time later.
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component);

    // Active objects only.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a scope is alive, new objects wait to wake until the outermost scope ends, so a
    // whole scene or template is built before any Awake runs.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    bool building() const { return buildDepth_ > 0; }
    // Grows whenever an object or a behaviour is made: what was worked out from the behaviours
    // there are holds while it stands still.
    std::uint64_t creations() const { return nextSerial_; }

    // One frame of `unscaledDelta` seconds; `realtime` drives realtimeSinceStartup.
    void Frame(double unscaledDelta, double realtime);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    template <class S>
    S& GetService() {
        auto it = services_.find(std::type_index(typeid(S)));
        if (it == services_.end()) {
            auto service = std::make_unique<S>(*this);
            it = services_.emplace(std::type_index(typeid(S)), std::move(service)).first;
            SortServices();
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* FindService() const {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Hooks for GameObject.
    void NotifyDeactivated(GameObject& object);
    void NotifyLayerChanged(GameObject& object);
    void WakeWhenReady(GameObject& object);
    // A behaviour of `object` may have become ready for its Start (woken, enabled or activated).
    void NoteStartable(GameObject& object);
    // Every behaviour joins the frame hooks' rosters when added and leaves them when removed.
    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);

private:
    template <class Fn>
    void ForEachRunningBehaviour(Fn&& fn);
    // Behaviours that may have a frame hook of their own, in the order a walk over the objects
    // meets them, so a frame's hooks cost what the behaviours that have them do.
    struct Roster {
        unsigned idleMark;  // the behaviour's mark for leaving this hook as it is
        std::vector<Behaviour*> members;
    };
    template <class Fn>
    void RunHook(Roster& roster, Fn&& fn);
    static bool WalksBefore(const Behaviour* a, const Behaviour* b);
    void RunPendingStarts();
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    void SortServices();
    // Calls every service in order. A hook that creates a service makes a new list, and the walk
    // goes on over the one it began with, which it holds until it ends.
    template <class Fn>
    void ForEachService(Fn&& fn) {
        const ServiceList services = orderedServices_;
        for (Service* service : *services) fn(*service);
    }
    using ServiceList = std::shared_ptr<const std::vector<Service*>>;

    std::vector<std::unique_ptr<GameObject>> objects_;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<GameObject>> pendingWake_;
    int buildDepth_ = 0;
    bool startsPending_ = true;  // the walk for pending Starts is skipped while nothing can be due
    std::map<std::type_index, std::unique_ptr<Service>> services_;
    ServiceList orderedServices_ = std::make_shared<const std::vector<Service*>>();
    Scene* previous_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    Roster fixedUpdates_{Behaviour::kIdleFixedUpdate, {}};
    Roster updates_{Behaviour::kIdleUpdate, {}};
    Roster lateUpdates_{Behaviour::kIdleLateUpdate, {}};
    std::vector<Behaviour*> pass_;  // the roster as a pass began, reused
};

}  // namespace engine
