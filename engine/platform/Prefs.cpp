/*
 * Holds integer settings in a map in memory and writes them out as one JSON object. Open reads the
 * file through Load and Parse, and a file that can't be used leaves the map empty and sets a flag.
 * Getters and setters touch only the map; the disk changes when Save or a batch's Commit reaches
 * SaveTogetherWith, which passes the whole map to CommitFiles along with the caller's files. The
 * map, the path, the flag and the count of open batches are shared by the whole process.
 */
#include "engine/platform/Prefs.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonNumber.h"

namespace engine {
namespace {

using Store = std::map<std::string, int, std::less<>>;

Store store;
std::optional<std::filesystem::path> file;  // none: in memory only
bool openedDamaged = false;
// Above zero, Save skips the disk.
int openBatches = 0;

struct Parsed {
    Store store;
    std::vector<std::string> oddKeys;  // their values are no 32-bit integers: they take defaults
};

// The store a file holds, or the reason it is damaged. One odd value costs its key, not the file.
std::variant<Parsed, std::string> Parse(const std::string& text) {
    // The false turns exceptions off: bad text comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::string("not JSON");
    if (!json.is_object()) return std::string("not a JSON object");
    Parsed parsed;
    for (const auto& [key, value] : json.items()) {
        // 2390.0 is stored as 2390, while 2147483648 is one past the range and goes to oddKeys.
        // Such a key then counts as absent, and the next save writes the file without it.
        if (const auto number = AsInt32(value)) parsed.store.emplace(key, *number);
        else parsed.oddKeys.push_back(key);
    }
    return parsed;
}

void SetAside(const std::filesystem::path& path, const std::string& reason) {
    openedDamaged = true;
    // KeepAside does the move while this line is being built, so the log tells its actual outcome.
    Log::Warning(Printable(path.string()) + " " + Printable(reason) + "; " + KeepAside(path) +
                 "; the settings take their defaults, the board stays");
}

std::string Quoted(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "\"" : ", \"") + key + "\"";
    return text;
}

Store Load(const std::filesystem::path& path) {
    const DataFileRead read = ReadDataFile(path, Prefs::kMaxFileBytes);
    if (read.status == DataFileRead::Status::Missing) return {};
    if (read.status == DataFileRead::Status::Unreadable) {
        // Set here too, so that an empty store after a read error isn't taken for a first start.
        openedDamaged = true;
        KeepUntouched(path);
        Log::Warning(Printable(path.string()) + " " + Printable(read.reason) +
                     "; it is left as it is and not saved over this run; the settings take their defaults");
        return {};
    }
    if (read.status == DataFileRead::Status::Refused) {
        SetAside(path, read.reason);
        return {};
    }
    auto parsed = Parse(read.bytes);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        SetAside(path, "is damaged (" + *reason + ")");
        return {};
    }
    Parsed& good = std::get<Parsed>(parsed);
    if (!good.oddKeys.empty()) {
        Log::Warning(Printable(path.string()) + ": the values of " + Printable(Quoted(good.oddKeys)) +
                     " are not 32-bit integers; those keys take their defaults");
    }
    // The store sits inside the variant, so without the move the map would be copied.
    return std::move(good.store);
}

}  // namespace

void Prefs::Open(const std::filesystem::path& folder) {
    // Set whatever Load finds, so later saves aim at this path even when the store starts empty.
    file = folder / kFileName;
    openedDamaged = false;
    store = Load(*file);
}

// A value that is no 32-bit integer doesn't fail this check, since Parse only sets its key apart;
// text that isn't a JSON object does.
bool Prefs::IsStoreFile(std::string_view bytes) { return std::holds_alternative<Parsed>(Parse(std::string(bytes))); }

void Prefs::OpenInMemory() {
    file.reset();
    store.clear();
    openedDamaged = false;
}

bool Prefs::OpenedDamaged() { return openedDamaged; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const auto found = store.find(key);
    return found == store.end() ? defaultValue : found->second;
}

void Prefs::SetInt(std::string_view key, int value) { store.insert_or_assign(std::string(key), value); }

bool Prefs::HasKey(std::string_view key) { return store.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    if (const auto found = store.find(key); found != store.end()) store.erase(found);
}

void Prefs::DeleteAll() { store.clear(); }

// True during a batch means only that the save was put off, not that anything was written.
bool Prefs::Save() { return openBatches > 0 || SaveTogetherWith({}); }

Prefs::Batch::Batch() { ++openBatches; }

Prefs::Batch::~Batch() {
    // A batch dropped without Commit saves nothing, but its changes stay in the map and go out
    // with the next save.
    if (open_) --openBatches;
}

bool Prefs::Batch::Commit(const std::vector<FileChange>& files) {
    if (open_) --openBatches;
    // Keeps the destructor from lowering the count a second time.
    open_ = false;
    return SaveTogetherWith(files);
}

bool Prefs::SaveTogetherWith(const std::vector<FileChange>& files) {
    std::vector<FileChange> changes = files;
    // An empty map is written as {}, which Parse reads back as an empty store.
    if (file) changes.push_back({*file, nlohmann::json(store).dump(2) + "\n"});
    if (auto error = CommitFiles(changes)) {
        Log::Error("cannot save: " + *error);
        return false;
    }
    return true;
}

}  // namespace engine
