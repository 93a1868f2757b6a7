/*
 * Keeps the layer names and a symmetric 32 by 32 bit matrix of which layers collide.
 */
#include "engine/physics/LayerSettings.h"

#include <algorithm>

namespace engine {

LayerSettings::LayerSettings() {
    names_[0] = "Default";
    collidesWith_.fill(~std::uint32_t{0});
}

int LayerSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so the search would otherwise return the first of them.
    if (name.empty()) return -1;
    const auto it = std::find(names_.begin(), names_.end(), name);
    // If layers share a name, the lowest one wins.
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

std::string LayerSettings::LayerToName(int layer) const {
    return Valid(layer) ? names_[static_cast<std::size_t>(layer)] : std::string{};
}

void LayerSettings::SetLayerName(int layer, std::string name) {
    if (Valid(layer)) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    // Both entries change, since a lookup reads only one: ignoring 1 and 3 clears bit 3 of entry 1
    // and bit 1 of entry 3.
    auto set = [ignore](std::uint32_t& bits, int layer) {
        const std::uint32_t bit = std::uint32_t{1} << layer;
        bits = ignore ? (bits & ~bit) : (bits | bit);
    };
    set(collidesWith_[static_cast<std::size_t>(a)], b);
    set(collidesWith_[static_cast<std::size_t>(b)], a);
}

}  // namespace engine
