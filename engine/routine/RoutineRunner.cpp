/*
 * Steps coroutines owned by behaviours, from their start until they finish or are stopped. Start
 * runs a routine up to its first wait, then AfterUpdate follows the child links to the innermost
 * routine and resumes it once its wait is over. Ending has two stages: Kill destroys the coroutine
 * frame, and Prune later drops the list entry. The running and stopped flags in State postpone the
 * first stage while the routine itself is executing.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Seconds of slack for rounding in summed frame times: a wait until 2.0 ends when the clock reads
// 1.99999995.
constexpr double kTolerance = 1e-7;
}

RoutineRunner::~RoutineRunner() {
    for (auto& s : routines_) {
        s->running = false;
        Kill(*s);
    }
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    // An ended state can stay in the list until Prune, so a successful lock alone does not mean
    // the routine still runs.
    return s && s->root && !s->stopped;
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine&& routine) {
    auto state = std::make_shared<State>();
    state->root = routine.Release();
    state->owner = owner;
    if (!state->root) return {};
    // Listed before the first resume, so a StopAll called from the routine's own body finds it.
    routines_.push_back(state);
    Resume(*state, state->root);
    return RoutineHandle{state};
}

// A routine may stop itself this way: it is only marked, and runs on to its next wait before its
// frame goes.
void RoutineRunner::Stop(RoutineHandle& handle) {
    if (auto s = handle.state_.lock()) Kill(*s);
    handle.reset();
}

void RoutineRunner::StopAll(const Behaviour& owner) {
    for (auto& s : routines_) {
        if (s->owner.get() == &owner) Kill(*s);
    }
}

bool RoutineRunner::Ready(const Routine::WaitState& wait) {
    using Kind = Routine::WaitState::Kind;
    // A finishing child hands control straight to its parent, so the runner never wakes a routine
    // that waits on one.
    if (wait.kind == Kind::Child) return false;
    if (Time::frameCount() <= wait.frame) return false;  // never twice in the frame the wait began
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame: return true;
        case Kind::Scaled: return Time::timeAsDouble() + kTolerance >= wait.until;
        case Kind::Realtime: return Time::realtimeAsDouble() + kTolerance >= wait.until;
        case Kind::Until: return wait.predicate();
        case Kind::Child: return false;
    }
    return false;
}

void RoutineRunner::Resume(State& state, Routine::Handle h) {
    state.running = true;
    h.resume();
    state.running = false;
    // Only the root is looked at here, because h may be a child that ended and was destroyed
    // during the resume.
    if (state.stopped || state.root.promise().done) Kill(state);
}

void RoutineRunner::AfterUpdate() {
    // Routines started now wait for the next frame; none leave the list before Prune.
    const std::size_t count = routines_.size();
    // Indexed because a resumed routine may start another and reallocate the vector. The State
    // pointer stays good, as each State has its own allocation.
    for (std::size_t i = 0; i < count; ++i) {
        State* s = routines_[i].get();
        if (!s->root || s->stopped) continue;
        // An inactive owner ends the routine for good; activating the object again does not
        // continue it.
        if (!s->owner || !s->owner->gameObject().activeInHierarchy()) {
            Kill(*s);
            continue;
        }
        Routine::Handle leaf = s->root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (Ready(leaf.promise().wait)) Resume(*s, leaf);
    }
    Prune();
}

void RoutineRunner::Kill(State& state) {
    state.stopped = true;
    // A frame must not be destroyed while it executes, so a running routine is only marked and
    // Resume calls Kill again once it suspends. Clearing the root makes further calls harmless and
    // lets Prune drop the entry.
    if (state.running || !state.root) return;
    state.root.destroy();  // destroys awaited children with it
    state.root = {};
}

void RoutineRunner::StopOwnedBy(const GameObject& object) {
    for (auto& s : routines_) {
        if (Behaviour* owner = s->owner.get(); owner && &owner->gameObject() == &object) Kill(*s);
    }
}

void RoutineRunner::OnObjectDeactivated(GameObject& object) { StopOwnedBy(object); }
void RoutineRunner::OnObjectDestroyed(GameObject& object) { StopOwnedBy(object); }
void RoutineRunner::OnComponentDestroyed(Component& component) {
    for (auto& s : routines_) {
        if (s->owner.get() == &component) Kill(*s);
    }
}

void RoutineRunner::Prune() {
    std::erase_if(routines_, [](const auto& s) { return !s->root; });
}

// Behaviour's routine methods live here so the core does not depend on routines.
RoutineHandle Behaviour::StartRoutine(Routine&& routine) {
    return gameObject().scene().GetService<RoutineRunner>().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    gameObject().scene().GetService<RoutineRunner>().Stop(handle);
}

void Behaviour::StopAllRoutines() { gameObject().scene().GetService<RoutineRunner>().StopAll(*this); }

}  // namespace engine
