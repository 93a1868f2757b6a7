#include "engine/platform/Resources.h"

#include <fstream>
#include <map>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Loaded {
    std::type_index type;
    std::shared_ptr<void> asset;
};

std::filesystem::path resourcesRoot = "assets/resources";
std::map<std::string, Loaded, std::less<>> loaded;

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    resourcesRoot = std::move(root);
    loaded.clear();
}

const std::filesystem::path& Resources::root() { return resourcesRoot; }

bool Resources::IsValidName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void Resources::UnloadAll() { loaded.clear(); }

std::shared_ptr<void> Resources::LoadAs(std::string_view name, std::type_index type, std::string_view typeName,
                                        Reader read) {
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second.type == type ? found->second.asset : nullptr;
    }
    if (!IsValidName(name)) return nullptr;

    const auto path = resourcesRoot / (std::string(name) + ".json");
    std::ifstream in(path);
    if (!in) return nullptr;
    try {
        const auto json = nlohmann::json::parse(in);
        if (!json.is_object() || json.value("type", "") != typeName) return nullptr;
        auto asset = read(json);
        loaded.emplace(std::string(name), Loaded{type, asset});
        return asset;
    } catch (const std::exception& error) {
        Log::Warning("cannot load resource \"" + std::string(name) + "\" from " + path.string() + ": " + error.what());
        return nullptr;
    }
}

}  // namespace engine
