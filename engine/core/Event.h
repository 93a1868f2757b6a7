#pragma once
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A multicast event. Listeners are called synchronously in the order they were added; a listener
// added twice is called twice. Removing takes away one entry equal to the given pair.
// Changes made while the event is being raised take effect from the next raise.
template <class... Args>
class Event {
public:
    // A member function of a target object. Constrained so a callable with an owner takes the
    // overload below instead of failing here.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Add(T* target, M method) {
        listeners_.push_back(Listener{target, MethodKey(method), [target, method](Args... args) {
                                          (target->*method)(args...);
                                      }});
    }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(T* target, M method) {
        RemoveEntry(target, MethodKey(method));
    }

    // A plain callable, removed through its owner token (and an optional id the owner chooses).
    void Add(const void* owner, std::function<void(Args...)> fn, int id = 0) {
        listeners_.push_back(Listener{owner, {static_cast<std::size_t>(id)}, std::move(fn)});
    }
    void Remove(const void* owner, int id = 0) { RemoveEntry(owner, {static_cast<std::size_t>(id)}); }
    void RemoveAll(const void* owner) {
        std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
    }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) l.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    // Member function pointers cannot be compared across types, so the key is their bytes.
    struct Key {
        std::size_t words[3] = {0, 0, 0};
        friend bool operator==(const Key&, const Key&) = default;
    };
    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key::words));
        Key key;
        std::memcpy(key.words, &method, sizeof(M));
        return key;
    }
    struct Listener {
        const void* owner;
        Key key;
        std::function<void(Args...)> fn;
    };
    void RemoveEntry(const void* owner, const Key& key) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->owner == owner && it->key == key) {
                listeners_.erase(it);
                return;
            }
        }
    }

    std::vector<Listener> listeners_;
};

}  // namespace engine
