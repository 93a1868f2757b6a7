#pragma once
#include <nlohmann/json.hpp>

namespace Korvane {

// Upper limits kept in the inventory.
struct MaximumValues {
    // What a missing stored energy falls back to, and the maximum shown beside it.
    int MaxEnergy = 5;
};

inline void from_json(const nlohmann::json& json, MaximumValues& values) {
    values.MaxEnergy = json.value("MaxEnergy", values.MaxEnergy);
}

}  // namespace Korvane
