#include "engine/platform/Prefs.h"

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

using Store = std::map<std::string, int, std::less<>>;

Store store;
std::optional<std::filesystem::path> file;  // none: in memory only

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

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

void KeepAside(const std::filesystem::path& path, const std::string& reason) {
    const auto aside = path.parent_path() / Prefs::kCorruptFileName;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    Log::Warning(path.string() + " is damaged (" + Printable(reason) + "); " +
                 (error ? "could not move it aside: " + error.message() : "kept aside as " + aside.string()) +
                 "; starting with empty preferences");
}

Store Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    const auto text = ReadWhole(path);
    if (!text) {
        Log::Warning("cannot read " + path.string() + "; starting with empty preferences");
        return {};
    }
    auto parsed = Parse(*text);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        KeepAside(path, *reason);
        return {};
    }
    return std::get<Store>(std::move(parsed));
}

}  // namespace

void Prefs::Open(const std::filesystem::path& folder) {
    file = folder / kFileName;
    store = Load(*file);
}

void Prefs::OpenInMemory() {
    file.reset();
    store.clear();
}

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

bool Prefs::Save() {
    if (!file) return true;
    const nlohmann::json json(store);
    if (auto error = WriteFileAtomically(*file, json.dump(2) + "\n")) {
        Log::Error("cannot save preferences: " + *error);
        return false;
    }
    return true;
}

}  // namespace engine
