/*
 * Gives a test its own directory on disk, made in the constructor and deleted recursively in the
 * destructor. The constructor also hands the directory to the application as its data folder, so
 * the game and the Write and Read helpers work on the same files.
 */
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace Korvane::testing {

// A fresh data folder for the game, removed with everything in it.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mosaic-game-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer itself, so it needs a writable
        // string.
        path_ = ::mkdtemp(pattern.data());
        engine::Application::InitDataFolder(path_);
    }
    ~TempDataFolder() { std::filesystem::remove_all(path_); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    void Write(const std::filesystem::path& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> Read(const std::filesystem::path& name) const {
        // A file that cannot be opened gives an empty vector, the same result as an empty file.
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace Korvane::testing
