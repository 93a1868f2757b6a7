// Switches of looks change only looks: a seed plays the same game with reduced motion, the tier
// marks and the sound off as with everything on.
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

namespace {

using nlohmann::json;

// What the machine measured rather than what the game did.
json GameOnly(json report) {
    for (const char* key : {"wall_seconds", "physics_ms_per_step", "resources"}) report.erase(key);
    return report;
}

json PlayWithPrefs(const std::string& name, const std::string& prefs) {
    const auto dataDir = e2e::FreshDataDir(name);
    std::filesystem::create_directories(dataDir);
    e2e::WriteFile(dataDir / "prefs.json", prefs);
    return e2e::PlayHeadless(dataDir, 300, 1);
}

TEST(VisualSwitches, ASeedPlaysTheSameGameWithEveryLookSwitched) {
    const json normal = PlayWithPrefs("looks-on", R"({"Music": 1, "Sounds": 1})");
    const json calm = PlayWithPrefs("looks-calm", R"({"Music": 0, "Sounds": 0, "ReduceMotion": 1, "TierMarks": 1})");
    ASSERT_TRUE(normal.is_object());
    ASSERT_GT(normal["merges"].get<int>(), 100);
    EXPECT_EQ(GameOnly(calm), GameOnly(normal));
}

}  // namespace
