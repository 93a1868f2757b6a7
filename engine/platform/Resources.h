#pragma once
#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

namespace engine {

// A data asset type names itself in the "type" field of its files and reads itself with an
// ADL from_json, e.g. {"type": "GameSettings", ...} for
//   struct GameSettings { static constexpr std::string_view kResourceType = "GameSettings"; ... };
//   void from_json(const nlohmann::json& json, GameSettings& settings);
template <class T>
concept ResourceType = std::default_initializable<T> && requires {
    { T::kResourceType } -> std::convertible_to<std::string_view>;
};

// A shipped data asset the game cannot run without is missing, damaged or empty.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An asset type may say what makes an asset of it unusable (say, an empty list the game draws from).
template <class T>
concept CheckedResource = requires(const T& asset) {
    { asset.Problem() } -> std::convertible_to<std::optional<std::string>>;
};

// Data assets loaded by name from <root>/<name>.json ("GameSettings", "CubeSets/QueueEmissionCubes").
// Each is read once; every later Load of the name gives the same instance. A missing asset, one of
// another type, a damaged file or a name that would leave the root give none.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    template <ResourceType T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAs(name, typeid(T), T::kResourceType, &Read<T>, nullptr));
    }

    // Like Load, for an asset the game cannot run without: throws ResourceError naming the asset
    // and what is wrong with it.
    template <ResourceType T>
    static std::shared_ptr<T> Require(std::string_view name) {
        std::string why;
        auto asset = std::static_pointer_cast<T>(LoadAs(name, typeid(T), T::kResourceType, &Read<T>, &why));
        if constexpr (CheckedResource<T>) {
            if (asset) {
                if (auto problem = asset->Problem()) why = *problem;
            }
        }
        if (!asset || !why.empty()) throw ResourceError(Describe(name, why));
        return asset;
    }

    // Relative names of plain segments only: no "..", no leading "/", no backslash.
    static bool IsValidName(std::string_view name);
    // Forgets every loaded instance; the next Load reads the file again.
    static void UnloadAll();

private:
    using Reader = std::shared_ptr<void> (*)(const nlohmann::json&);

    template <class T>
    static std::shared_ptr<void> Read(const nlohmann::json& json) {
        auto asset = std::make_shared<T>();
        json.get_to(*asset);
        return asset;
    }

    // `why`, when given, is told what went wrong when there is no asset.
    static std::shared_ptr<void> LoadAs(std::string_view name, std::type_index type, std::string_view typeName,
                                        Reader read, std::string* why);
    static std::string Describe(std::string_view name, const std::string& why);
};

}  // namespace engine
