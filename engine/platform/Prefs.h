#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {

// The persistent key-value store of integers the game keeps its settings and counters in.
// Changes live in memory until Save, which replaces prefs.json in the data folder atomically.
// Until Open is called (and after OpenInMemory) the store is in memory only and Save writes nothing.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    // A store of a few hundred keys is a few KB; anything near this is not one of ours.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Loads prefs.json from `folder`. A missing file gives an empty store; a damaged or unreadable
    // one is kept aside as prefs.json.corrupt-<time> (with one warning) and the store starts empty.
    static void Open(const std::filesystem::path& folder);
    static void OpenInMemory();
    // Whether `bytes` are a store this class could have written.
    static bool IsStoreFile(std::string_view bytes);
    // Whether the last Open found a damaged file: the store is empty, but this is no first start.
    static bool OpenedDamaged();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Returns false (and logs why) when the file could not be written; the old file stays whole.
    [[nodiscard]] static bool Save();
    // Saves prefs.json and the other files of the same folder in one commit: after a crash the
    // next start sees all of them from this save or all from the one before. In memory only,
    // just the other files are written.
    [[nodiscard]] static bool SaveTogetherWith(const std::vector<FileChange>& files);

    // While a batch is open, Save only says yes: the parts of one change of many keys (a reset)
    // may each ask to save, and the disk still sees all of the change or none of it.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Closes the batch and saves the store with `files` in one commit.
        [[nodiscard]] bool Commit(const std::vector<FileChange>& files);

    private:
        bool open_ = true;
    };
};

}  // namespace engine
