#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Says that a Ref was used through -> or * with no target: one log line naming the Ref's type
// (so its target's) and whether it was never set or is gone; in builds with asserts it then stops the program.
// A caller for whom a missing target is normal tests the Ref first (if (ref), get()).
void ReportMissingTarget(const std::type_info& refType, bool destroyed);

// A weak reference to an object or component. Reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A null target gets an empty token, which counts as expired.
    Ref(T* target) : target_(target), life_(target ? target->LifeToken() : std::weak_ptr<const void>{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Required(); }
    T& operator*() const { return *Required(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref{}; }

    // Two Refs whose targets are both gone compare equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Required() const {
        T* target = get();
        if (target == nullptr) ReportMissingTarget(typeid(Ref), target_ != nullptr);
        return target;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

}  // namespace engine
