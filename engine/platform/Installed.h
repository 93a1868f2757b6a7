#pragma once
#include <memory>
#include <utility>

namespace engine {

// The one implementation of a platform interface that game code reaches statically. The app
// installs the real one at start-up; until then (and in tests that install nothing) a `Fallback`
// stands in, so callers never meet an empty slot.
template <class Interface, class Fallback>
class Installed {
public:
    static Interface& Instance() {
        auto& current = Slot();
        if (!current) current = std::make_unique<Fallback>();
        return *current;
    }

    template <class Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        auto implementation = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& installed = *implementation;
        Slot() = std::move(implementation);
        return installed;
    }

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> current;
        return current;
    }
};

}  // namespace engine
