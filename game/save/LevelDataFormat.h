#pragma once

#include "game/save/LevelData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Korvane {

// The save file's bytes: the object graph of a LevelData in the remoting binary format, laid out
// record for record as the runtime's binary serializer writes it.
std::vector<std::uint8_t> EncodeLevelData(const LevelData& data);

// Reads any valid graph of that shape. On failure gives none and, when asked, a one-line reason.
std::optional<LevelData> DecodeLevelData(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);

// {"levelScore": ..., "cubes": [{"number": ..., "x": ..., ...}]}
nlohmann::json LevelDataToJson(const LevelData& data);

}  // namespace Korvane
