/*
 * Finds JSON assets by name under a root folder and keeps the instances it has read. The typed
 * templates of the header go through LoadAs, which looks in the cache, then checks the name, the
 * file and its "type" field before it calls the type's reader.
 */
#include "engine/platform/Resources.h"

#include <fstream>
#include <map>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Loaded {
    // The pointer below has lost its type, so this records what it really is; the header's static
    // casts rely on LoadAs comparing it.
    std::type_index type;
    std::shared_ptr<void> asset;
};

std::filesystem::path resourcesRoot = "assets/resources";
std::map<std::string, Loaded, std::less<>> loaded;

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    resourcesRoot = std::move(root);
    // Cached names are relative to the old root. Instances that callers still hold stay alive
    // through their shared pointers.
    loaded.clear();
}

const std::filesystem::path& Resources::root() { return resourcesRoot; }

bool Resources::IsValidName(std::string_view name) {
    // Any ".." is refused, even inside a segment, so "a..b" is not a valid name either.
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void Resources::UnloadAll() { loaded.clear(); }

std::string Resources::Describe(std::string_view name, const std::string& why) {
    return "data asset \"" + std::string(name) + "\" (" + (resourcesRoot / (std::string(name) + ".json")).string() +
           "): " + why;
}

std::shared_ptr<void> Resources::LoadAs(std::string_view name, std::type_index type, std::string_view typeName,
                                        Reader read, std::string* why) {
    auto none = [why](std::string reason) -> std::shared_ptr<void> {
        if (why != nullptr) *why = std::move(reason);
        return nullptr;
    };
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second.type == type ? found->second.asset : none("is of another type");
    }
    if (!IsValidName(name)) return none("is not a valid name");

    const auto path = resourcesRoot / (std::string(name) + ".json");
    std::ifstream in(path);
    if (!in) return none("is missing");
    try {
        const auto json = nlohmann::json::parse(in);
        if (!json.is_object()) return none("is not a JSON object");
        // An absent "type" reads as an empty string and fails here; one that is not a string
        // throws and is reported as damaged.
        if (json.value("type", "") != typeName) return none("is not of type " + std::string(typeName));
        auto asset = read(json);
        // Reached only after a successful read, so a failed load is not remembered and the next
        // one tries the file again.
        loaded.emplace(std::string(name), Loaded{type, asset});
        return asset;
    } catch (const std::exception& error) {
        // A caller that asks why says it itself.
        if (why == nullptr) Log::Warning("cannot load resource \"" + std::string(name) + "\" from " + path.string() + ": " + error.what());
        return none(std::string("is damaged: ") + error.what());
    }
}

}  // namespace engine
