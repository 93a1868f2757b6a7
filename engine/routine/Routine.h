#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

// A resumable routine: a C++20 coroutine that waits with co_await Wait(s), WaitRealtime(s),
// NextFrame(), WaitUntil(pred) or another Routine, and is stepped once per frame after Update.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the innermost routine is waiting for.
    struct WaitState {
        enum class Kind { None, Scaled, Realtime, NextFrame, Until, Child };
        Kind kind = Kind::None;
        double until = 0.0;
        long long frame = 0;
        std::function<bool()> predicate;
    };

    struct promise_type {
        WaitState wait;
        Handle child;         // routine awaited by this one
        Handle continuation;  // routine awaiting this one
        bool done = false;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                h.promise().done = true;
                Handle parent = h.promise().continuation;
                if (!parent) return std::noop_coroutine();
                parent.promise().child = {};
                parent.promise().wait = {};
                return parent;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Awaiting a routine runs it at once up to its first wait; the caller resumes when it ends.
    bool await_ready() noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset();
    Handle handle_;
};

// Awaitables.
// The waits have constructors, not bare aggregates, so `Wait(s)` compiles everywhere (Clang 14
// has no parenthesised aggregate initialisation).
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// A started routine, for stopping it. Empty or finished handles stop nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }
    void reset() { state_.reset(); }

private:
    friend class RoutineRunner;
    struct State;
    explicit RoutineHandle(std::weak_ptr<State> s) : state_(std::move(s)) {}
    std::weak_ptr<State> state_;
};

}  // namespace engine
