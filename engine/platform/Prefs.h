#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// The persistent key-value store of integers the game keeps its settings and counters in.
// Changes live in memory until Save, which replaces prefs.json in the data folder atomically.
// Until Open is called (and after OpenInMemory) the store is in memory only and Save writes nothing.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr std::string_view kCorruptFileName = "prefs.json.corrupt";

    // Loads prefs.json from `folder`. A missing file gives an empty store; a damaged one is
    // moved aside as prefs.json.corrupt (with a warning) and the store starts empty.
    static void Open(const std::filesystem::path& folder);
    static void OpenInMemory();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Returns false (and logs why) when the file could not be written; the old file stays whole.
    static bool Save();
};

}  // namespace engine
