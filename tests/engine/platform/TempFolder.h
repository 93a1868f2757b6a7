/*
 * Gives a test its own folder for the lifetime of one object, with helpers to build paths and to
 * write and read whole files in it. Copying is disabled because two owners would both remove the
 * same folder.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "mosaic-platform-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    void Write(const std::filesystem::path& name, const std::string& contents) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        // The temporary stream closes at the end of this statement, so the contents can be read
        // once Write returns.
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }
    std::string Read(const std::filesystem::path& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
