/*
 * Keeps registered prefabs in one map shared by the whole program and looks them up by name.
 */
#include "engine/core/Prefab.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Prefab, std::less<>>& Registry() {
    static std::map<std::string, Prefab, std::less<>> registry;
    return registry;
}
}  // namespace

const Prefab& Prefab::Register(Prefab prefab) {
    auto& slot = Registry()[prefab.name()];
    // Registering a name again overwrites in place, so pointers from earlier lookups see the new
    // prefab.
    slot = std::move(prefab);
    return slot;
}

const Prefab* Prefab::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

void Prefab::ClearRegistry() { Registry().clear(); }

}  // namespace engine
