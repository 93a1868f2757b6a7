#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class GameObject;

// A template: a named builder that fills a fresh root object with children, components and
// designer values. Instantiating runs the builder, then wakes the whole tree.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const { build_(root); }

    // Templates are registered by name so data assets can name them.
    static const Prefab& Register(Prefab prefab);
    static const Prefab* Find(std::string_view name);
    static void ClearRegistry();

private:
    std::string name_;
    Builder build_;
};

// A field typed "T template": a prefab whose root carries a T.
template <class T>
struct Template {
    const Prefab* prefab = nullptr;
    explicit operator bool() const { return prefab != nullptr; }
};

}  // namespace engine
