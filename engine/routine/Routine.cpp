/*
 * Records in a coroutine's promise what it waits for, and links an awaited routine to its parent.
 * The timed waits store an absolute deadline, taken from the clock when the wait begins.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
void Begin(std::coroutine_handle<Routine::promise_type> h, Routine::WaitState::Kind kind, double until = 0.0) {
    auto& wait = h.promise().wait;
    // Clearing the old record also drops a predicate left by an earlier WaitUntil.
    wait = {};
    wait.kind = kind;
    wait.until = until;
    wait.frame = Time::frameCount();
}
}  // namespace

void Routine::Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    if (!handle_) return false;
    // The links are set only after this first step. A child that finishes here has no continuation
    // yet, so control comes back to this function, and returning false lets the parent carry on.
    handle_.resume();
    if (handle_.promise().done) return false;  // finished without waiting: the caller goes on
    handle_.promise().continuation = parent;
    parent.promise().child = handle_;
    parent.promise().wait.kind = WaitState::Kind::Child;
    return true;
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Begin(h, Routine::WaitState::Kind::Scaled, Time::timeAsDouble() + seconds);
}

void WaitRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Begin(h, Routine::WaitState::Kind::Realtime, Time::realtimeAsDouble() + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Begin(h, Routine::WaitState::Kind::NextFrame);
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Begin(h, Routine::WaitState::Kind::Until);
    h.promise().wait.predicate = predicate;
}

}  // namespace engine
