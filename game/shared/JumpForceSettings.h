#pragma once
#include <nlohmann/json.hpp>

namespace Korvane {

// Factors of a merged cube's jump towards an equal cube: x and z scale the horizontal distance
// to the target, y is the upward force as it is.
struct JumpForceSettings {
    float directioX = 500.0f;
    float directioY = 500.0f;
    float directioZ = 5000.0f;
};

inline void from_json(const nlohmann::json& json, JumpForceSettings& settings) {
    settings.directioX = json.value("directioX", settings.directioX);
    settings.directioY = json.value("directioY", settings.directioY);
    settings.directioZ = json.value("directioZ", settings.directioZ);
}

}  // namespace Korvane
