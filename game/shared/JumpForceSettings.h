#pragma once
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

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

// A random jump, such as a merged cube's without a target or a coin's out of a reward: a sideways
// push up to `side` either way, a push along the board between `forwardMin` and `forwardMax`, a
// lift of `up` and a spin up to `spin` about each axis.
struct RandomJumpSettings {
    float side = 30.0f;
    float forwardMin = 60.0f;
    float forwardMax = 120.0f;
    float up = 400.0f;
    float spin = 60.0f;

    struct Jump {
        engine::Vector3 force;
        engine::Vector3 torque;
    };
    // One jump, every measure times `scale`.
    Jump Draw(float scale) const {
        const float x = engine::Random::Range(-side * scale, side * scale);
        const float z = engine::Random::Range(forwardMin * scale, forwardMax * scale);
        const float tx = engine::Random::Range(-spin * scale, spin * scale);
        const float ty = engine::Random::Range(-spin * scale, spin * scale);
        const float tz = engine::Random::Range(-spin * scale, spin * scale);
        return {{x, up * scale, z}, {tx, ty, tz}};
    }
};

inline void from_json(const nlohmann::json& json, RandomJumpSettings& settings) {
    using Field = float RandomJumpSettings::*;
    const std::pair<const char*, Field> fields[] = {{"side", &RandomJumpSettings::side},
                                                    {"forwardMin", &RandomJumpSettings::forwardMin},
                                                    {"forwardMax", &RandomJumpSettings::forwardMax},
                                                    {"up", &RandomJumpSettings::up},
                                                    {"spin", &RandomJumpSettings::spin}};
    for (const auto& [key, field] : fields) settings.*field = json.value(key, settings.*field);
}

}  // namespace Korvane
