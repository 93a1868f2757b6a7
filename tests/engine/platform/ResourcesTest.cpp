/*
 * Loads typed JSON assets by name from a root folder that the fixture fills with good, broken and
 * wrongly typed files. Load answers nullptr for anything unusable, while Require throws a
 * ResourceError saying which asset failed and why. A type takes part through its kResourceType,
 * compared with the file's "type" field, a from_json function, and optionally a Problem method
 * that judges the parsed result. The root is static, so the fixture sets it after writing the
 * files and restores it at the end.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Resources;

struct Settings {
    static constexpr std::string_view kResourceType = "Settings";
    int speed = 0;
};
// Both at and get throw on bad input: at for a missing key, get<int> for a string such as "fast".
// That is what makes Broken.json damaged.
void from_json(const nlohmann::json& json, Settings& settings) { settings.speed = json.at("speed").get<int>(); }

// A second type with its own tag, needed to show that an asset is not handed out as something
// else.
struct CubeSet {
    static constexpr std::string_view kResourceType = "CubeSet";
    std::vector<int> numbers;
};
void from_json(const nlohmann::json& json, CubeSet& set) { set.numbers = json.at("numbers").get<std::vector<int>>(); }

// An asset type that knows when it is unusable.
struct Spawns {
    static constexpr std::string_view kResourceType = "Spawns";
    std::vector<int> numbers;
    // Returns the reason the asset is unusable, or nullopt when it is fine; Require puts that
    // reason in its error message.
    std::optional<std::string> Problem() const {
        return numbers.empty() ? std::optional<std::string>("has no numbers") : std::nullopt;
    }
};
// Unlike at, value falls back to an empty list when the key is absent. NoSpawns.json therefore
// parses, and it is Problem that rejects it.
void from_json(const nlohmann::json& json, Spawns& spawns) { spawns.numbers = json.value("numbers", std::vector<int>{}); }

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        folder.Write("resources/Settings.json", R"({"type": "Settings", "speed": 14})");
        folder.Write("resources/Sets/Queue.json", R"({"type": "CubeSet", "numbers": [2, 4, 8]})");
        folder.Write("resources/Broken.json", R"({"type": "Settings", "speed": "fast"})");
        folder.Write("resources/Untyped.json", R"({"speed": 3})");
        // A valid Settings file beside the root, not in it: "../outside" would load it if names
        // were not checked, so a null result there means the name was refused.
        folder.Write("outside.json", R"({"type": "Settings", "speed": 1})");
        folder.Write("resources/Empty.json", "");
        folder.Write("resources/NoSpawns.json", R"({"type": "Spawns"})");
        Resources::SetRoot(folder / "resources");
    }
    ~ResourcesTest() override { Resources::SetRoot("assets/resources"); }
    TempFolder folder;
};

TEST_F(ResourcesTest, LoadsOnceAndGivesTheSameInstance) {
    const auto first = Resources::Load<Settings>("Settings");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->speed, 14);
    first->speed = 20;  // changes at run time stay on the one instance
    // Changes the file behind the loaded asset. The second Load must still give speed 20, neither
    // the 1 now on disk nor the 14 first read.
    folder.Write("resources/Settings.json", R"({"type": "Settings", "speed": 1})");

    const auto second = Resources::Load<Settings>("Settings");

    EXPECT_EQ(second, first);
    EXPECT_EQ(second->speed, 20);
}

TEST_F(ResourcesTest, NamesMayNameSubfolders) {
    const auto set = Resources::Load<CubeSet>("Sets/Queue");

    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->numbers, (std::vector<int>{2, 4, 8}));
}

TEST_F(ResourcesTest, MissingDamagedOrOtherTypeGivesNone) {
    EXPECT_EQ(Resources::Load<Settings>("Nothing"), nullptr);
    // The file exists and parses, but its type is CubeSet.
    EXPECT_EQ(Resources::Load<Settings>("Sets/Queue"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Untyped"), nullptr);
    ASSERT_NE(Resources::Load<Settings>("Settings"), nullptr);
    // The type is checked for an instance already in memory too, where a cast without that check
    // would give a CubeSet pointer to a Settings object.
    EXPECT_EQ(Resources::Load<CubeSet>("Settings"), nullptr);  // already loaded as another type
}

TEST_F(ResourcesTest, NamesLeavingTheRootAreRefused) {
    // Covers climbing out directly and through a subfolder, an absolute path, backslashes even
    // without any dots, and an empty name.
    for (const char* name : {"../outside", "Sets/../../outside", "/etc/passwd", "..\\outside", "Sets\\Queue", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::IsValidName(name));
        EXPECT_EQ(Resources::Load<Settings>(name), nullptr);
    }
}

// The game cannot run without its shipped assets: each way one can be unusable is named.
TEST_F(ResourcesTest, ARequiredAssetThatIsUnusableSaysWhichAndWhy) {
    // Each load is wrapped in a function so that it runs inside the try block of the loop, not
    // while the table is built.
    const struct {
        const char* name;
        std::function<void()> load;
        const char* why;
    } cases[] = {
        {"Missing", [] { Resources::Require<Settings>("Missing"); }, "is missing"},
        {"Empty", [] { Resources::Require<Settings>("Empty"); }, "is damaged"},
        {"Broken", [] { Resources::Require<Settings>("Broken"); }, "is damaged"},
        {"Untyped", [] { Resources::Require<Settings>("Untyped"); }, "is not of type Settings"},
        {"NoSpawns", [] { Resources::Require<Spawns>("NoSpawns"); }, "has no numbers"},
    };
    for (const auto& asset : cases) {
        try {
            asset.load();
            // Reached only when Require returns instead of throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << asset.name << " was accepted";
        } catch (const engine::ResourceError& error) {
            const std::string message = error.what();
            // The message names the asset first, as in data asset "Empty" ( and so on, and must
            // stay on one line.
            EXPECT_TRUE(message.starts_with(std::string("data asset \"") + asset.name + "\" (")) << message;
            EXPECT_NE(message.find(asset.why), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    // A sound asset passes through Require and comes back as a usable pointer.
    EXPECT_EQ(Resources::Require<Settings>("Settings")->speed, 14);
}

}  // namespace
