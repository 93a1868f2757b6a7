/*
 * Loads the sound entries from JSON and finds one by a linear, case-sensitive scan.
 */
#include "game/audio/SoundTable.h"

namespace Pellimor {

const SoundData* SoundTable::GetById(std::string_view id) const {
    for (const auto& entry : m_dataArray) {
        // Points into m_dataArray, so it is valid only until that vector changes.
        if (entry.m_ID == id) return &entry;
    }
    return nullptr;
}

void from_json(const nlohmann::json& json, SoundTable& table) {
    table.m_dataArray = json.at("m_dataArray").get<std::vector<SoundData>>();
}

}  // namespace Pellimor
