#pragma once
#include <string>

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

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    ComponentType exactType_ = nullptr;
};

}  // namespace engine
