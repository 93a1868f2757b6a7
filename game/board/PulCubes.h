#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace Korvane {

// One list of cube numbers fired in order: a pool of the number queue or a tutorial step.
struct PulCubes {
    std::vector<int> ListNumbers;
};

inline void from_json(const nlohmann::json& json, PulCubes& pool) {
    pool.ListNumbers = json.value("ListNumbers", std::vector<int>{});
}

}  // namespace Korvane
