#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// The exact class a component was made as: one address per class, compared without RTTI.
using ComponentType = const void*;
template <class T>
inline constexpr char kComponentTypeTag = 0;
template <class T>
constexpr ComponentType ComponentTypeOf() {
    return &kComponentTypeTag<T>;
}

// Something attached to a GameObject. The object owns its components.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    // Made as exactly a T (not a subclass): one comparison, no RTTI.
    template <class T>
    bool IsExactly() const {
        return exactType_ == ComponentTypeOf<T>();
    }
    // This component as a T, or null when it is none.
    template <class T>
    T* As();

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    ComponentType exactType_ = nullptr;
};

// A final class has no subclasses: comparing the exact type says it all. For any other class,
// whether a component class is a T is learnt from one dynamic_cast per class and kept, since
// a dynamic_cast that fails (as most lookups do) walks the whole class tree every time.
template <class T>
T* Component::As() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_final_v<T>) {
        return IsExactly<T>() ? static_cast<T*>(this) : nullptr;
    } else if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
        if (!exactType_) return dynamic_cast<T*>(this);
        static std::vector<std::pair<ComponentType, bool>> kinds;  // component class, is a T
        for (const auto& [type, isT] : kinds) {
            if (type == exactType_) return isT ? static_cast<T*>(this) : nullptr;
        }
        T* cast = dynamic_cast<T*>(this);
        kinds.emplace_back(exactType_, cast != nullptr);
        return cast;
    } else {
        return dynamic_cast<T*>(this);
    }
}

}  // namespace engine
