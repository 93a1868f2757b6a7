#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA pixels, top row first, as a PNG file; false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
