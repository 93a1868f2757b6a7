#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/save/LevelData.h"
#include "game/save/LevelDataFormat.h"
#include "game/save/SaveControllerAbstract.h"

namespace Korvane {

template <>
struct SaveFormat<LevelData> {
    // A board of a few hundred cubes is some tens of KB; a file many times that is no board.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static std::vector<std::uint8_t> Encode(const LevelData& data) { return EncodeLevelData(data); }
    static std::optional<LevelData> Decode(std::span<const std::uint8_t> bytes, std::string* reason) {
        return DecodeLevelData(bytes, reason);
    }
};

}  // namespace Korvane
