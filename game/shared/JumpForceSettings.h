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

// A merged cube's random jump when it has no target, per unit of the level's power factor and of
// the cube's mass: a sideways push up to `side` either way, a push away from the camera between
// `forwardMin` and `forwardMax`, a lift of `up` and a spin up to `spin` about each axis.
struct MergeJumpSettings {
    float side = 30.0f;
    float forwardMin = 60.0f;
    float forwardMax = 120.0f;
    float up = 400.0f;
    float spin = 60.0f;
};

inline void from_json(const nlohmann::json& json, MergeJumpSettings& settings) {
    settings.side = json.value("side", settings.side);
    settings.forwardMin = json.value("forwardMin", settings.forwardMin);
    settings.forwardMax = json.value("forwardMax", settings.forwardMax);
    settings.up = json.value("up", settings.up);
    settings.spin = json.value("spin", settings.spin);
}

}  // namespace Korvane
