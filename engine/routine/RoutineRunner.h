/*
 * Keeps the list of started routines, steps them after Update and listens for object and component
 * events. Each entry ties a root coroutine to its owner. A coroutine frame may only be destroyed
 * while suspended, so a stop that comes from inside a resume has to wait until that call returns.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/routine/Routine.h"

namespace engine {

class Scene;

struct RoutineHandle::State {
    Routine::Handle root;
    Ref<Behaviour> owner;
    bool running = false;  // inside resume(): frames are destroyed after it returns
    bool stopped = false;
};

// Steps every routine once per frame, after Update. A routine dies with its owner.
class RoutineRunner : public Service {
public:
    explicit RoutineRunner(Scene&) {}
    ~RoutineRunner() override;
    int order() const override { return 0; }

    RoutineHandle Start(Behaviour& owner, Routine&& routine);
    void Stop(RoutineHandle& handle);
    void StopAll(const Behaviour& owner);
    std::size_t Count() const { return routines_.size(); }

    void AfterUpdate() override;
    void OnObjectDeactivated(GameObject& object) override;
    void OnObjectDestroyed(GameObject& object) override;
    void OnComponentDestroyed(Component& component) override;

private:
    using State = RoutineHandle::State;
    static bool Ready(const Routine::WaitState& wait);
    void Resume(State& state, Routine::Handle h);
    void Kill(State& state);
    void StopOwnedBy(const GameObject& object);
    void Prune();

    // Growth of the vector moves the pointers but not the State objects, so a State& stays valid
    // when a resumed routine starts another one.
    std::vector<std::shared_ptr<State>> routines_;
};

}  // namespace engine
