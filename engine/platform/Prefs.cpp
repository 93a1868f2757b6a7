#include "engine/platform/Prefs.h"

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

namespace engine {
namespace {

using Store = std::map<std::string, int, std::less<>>;

Store store;
std::optional<std::filesystem::path> file;  // none: in memory only
bool openedDamaged = false;
int openBatches = 0;

std::optional<int> AsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    return std::nullopt;
}

// The store a file holds, or the reason it is damaged.
std::variant<Store, std::string> Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::string("not JSON");
    if (!json.is_object()) return std::string("not a JSON object");
    Store parsed;
    for (const auto& [key, value] : json.items()) {
        const auto number = AsInt32(value);
        if (!number) return "value of \"" + key + "\" is not a 32-bit integer";
        parsed.emplace(key, *number);
    }
    return parsed;
}

void SetAside(const std::filesystem::path& path, const std::string& reason) {
    openedDamaged = true;
    Log::Warning(path.string() + " " + Printable(reason) + "; " + KeepAside(path) +
                 "; the settings take their defaults, the board stays");
}

Store Load(const std::filesystem::path& path) {
    const DataFileRead read = ReadDataFile(path, Prefs::kMaxFileBytes);
    if (read.status == DataFileRead::Status::Missing) return {};
    if (read.status == DataFileRead::Status::Refused) {
        SetAside(path, read.reason);
        return {};
    }
    auto parsed = Parse(read.bytes);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        SetAside(path, "is damaged (" + *reason + ")");
        return {};
    }
    return std::get<Store>(std::move(parsed));
}

}  // namespace

void Prefs::Open(const std::filesystem::path& folder) {
    file = folder / kFileName;
    openedDamaged = false;
    store = Load(*file);
}

bool Prefs::IsStoreFile(std::string_view bytes) { return std::holds_alternative<Store>(Parse(std::string(bytes))); }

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

bool Prefs::Save() { return openBatches > 0 || SaveTogetherWith({}); }

Prefs::Batch::Batch() { ++openBatches; }

Prefs::Batch::~Batch() {
    if (open_) --openBatches;
}

bool Prefs::Batch::Commit(const std::vector<FileChange>& files) {
    if (open_) --openBatches;
    open_ = false;
    return SaveTogetherWith(files);
}

bool Prefs::SaveTogetherWith(const std::vector<FileChange>& files) {
    std::vector<FileChange> changes = files;
    if (file) changes.push_back({*file, nlohmann::json(store).dump(2) + "\n"});
    if (auto error = CommitFiles(changes)) {
        Log::Error("cannot save: " + *error);
        return false;
    }
    return true;
}

}  // namespace engine
