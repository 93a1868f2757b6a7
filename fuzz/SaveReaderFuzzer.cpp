// The save reader on any bytes: it decodes or refuses with a one-line reason, what it decodes
// dumps as JSON, and encoding it again gives a file that decodes to the same board.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "game/save/LevelDataFormat.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const auto board = Korvane::DecodeLevelData(std::span(data, size), &reason);
    if (!board) {
        Require(!reason.empty() && reason.find('\n') == std::string::npos);
        return 0;
    }
    const std::string dump = Korvane::LevelDataToJson(*board).dump(2);
    Require(!dump.empty());

    // Bytes compare where floats cannot: a NaN read from a file is not equal to itself.
    const auto encoded = Korvane::EncodeLevelData(*board);
    const auto again = Korvane::DecodeLevelData(encoded, &reason);
    Require(again.has_value());
    Require(Korvane::EncodeLevelData(*again) == encoded);
    Require(again->levelScore == board->levelScore && again->cubes.size() == board->cubes.size());
    return 0;
}
