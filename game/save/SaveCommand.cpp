#include "game/save/SaveCommand.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Printable.h"
#include "game/save/LevelDataFormat.h"

namespace Korvane {
namespace {

int Refuse(const std::filesystem::path& file, const std::string& reason) {
    std::fprintf(stderr, "mosaic-cubes: %s: %s\n", engine::Printable(file.string()).c_str(), reason.c_str());
    return 1;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file, std::string& reason) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        reason = std::filesystem::exists(file, error) ? "not a regular file" : "no such file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        reason = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

int SaveCommand(std::string_view verb, const std::filesystem::path& file) {
    if (verb != "dump" && verb != "check") {
        std::fprintf(stderr, "mosaic-cubes: unknown save command \"%.*s\"\n", static_cast<int>(verb.size()), verb.data());
        return 1;
    }
    std::string reason;
    const auto bytes = ReadFile(file, reason);
    if (!bytes) return Refuse(file, reason);
    const auto board = DecodeLevelData(*bytes, &reason);
    if (!board) return Refuse(file, reason);
    if (verb == "dump") std::printf("%s\n", LevelDataToJson(*board).dump(2).c_str());
    return 0;
}

}  // namespace Korvane
