#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/audio/SoundData.h"

namespace Pellimor {

// Maps each sound name to its clips, volume and pool.
class SoundTable {
public:
    static constexpr std::string_view kResourceType = "SoundTable";

    std::vector<SoundData> m_dataArray;

    // The first entry of that exact name, or none.
    const SoundData* GetById(std::string_view id) const;
};

void from_json(const nlohmann::json& json, SoundTable& table);

}  // namespace Pellimor
