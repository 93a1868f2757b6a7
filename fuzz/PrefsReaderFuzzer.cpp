// The preferences reader on any file: it loads or starts empty with one warning, and a store it
// saves always loads again without a warning.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace {

// Calls abort instead of using assert, so the check also works in builds with NDEBUG.
void Require(bool condition) {
    if (!condition) std::abort();
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "mosaic-fuzz-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern must be writable and is turned
        // into the path only afterwards.
        Require(::mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void Empty(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Folder();
    // A file saved for the previous input would otherwise still be there for this one.
    Empty(folder);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Open reads them.
    std::ofstream(folder / engine::Prefs::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();
    engine::Prefs::Open(folder);
    // Derives the new value from loaded data; with no "Music" stored, 1 ^ 1 writes 0.
    engine::Prefs::SetInt("FuzzedKey", engine::Prefs::GetInt("Music", 1) ^ 1);
    Require(engine::Prefs::Save());
    // Drops what the first Open logged about the raw input, so the check below sees only the
    // reload.
    engine::Log::ClearCaptured();
    engine::Prefs::Open(folder);
    const std::string& log = engine::Log::Captured();
    Require(log.find("warning: ") == std::string::npos && log.find("error: ") == std::string::npos);
    // Shows that the second Open really read the saved store and did not just start empty.
    Require(engine::Prefs::HasKey("FuzzedKey"));
    engine::Log::SetCapture(false);
    return 0;
}
