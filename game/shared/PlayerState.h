#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace Korvane {

// The player's own state. It holds nothing yet; loading and saving it are kept so the start-up
// order stays in one place.
class PlayerState {
public:
    static constexpr std::string_view kResourceType = "PlayerState";

    void Load() {}
    void Save() {}
};

inline void from_json(const nlohmann::json&, PlayerState&) {}

}  // namespace Korvane
