// Whole sessions of the game, run as a player would run it: first start, tutorial, merges, save,
// restart and restore.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/GameProcess.h"

namespace {

using nlohmann::json;

std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataDir) {
    std::vector<std::string> events;
    std::istringstream lines(e2e::ReadFile(dataDir / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const json event = json::parse(line, nullptr, false);
        if (event.contains("event")) events.push_back(event["event"].get<std::string>());
    }
    return events;
}

bool Has(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) != events.end();
}

json SavedBoard(const std::filesystem::path& dataDir) {
    const auto dump = e2e::RunGame("save dump " + (dataDir / "levelData.dat").string());
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return json::parse(dump.out, nullptr, false);
}

TEST(Session, FirstStartPlaysTheTutorialMergesEarnsAndSaves) {
    const auto dataDir = e2e::FreshDataDir("first");
    const json report = e2e::PlayHeadless(dataDir, 420, 7);  // long enough for the first box
    ASSERT_TRUE(report.is_object());

    EXPECT_EQ(report["sessions"], 1);
    EXPECT_FALSE(report["tutorial"].get<bool>()) << "the tutorial's steps ran out";
    EXPECT_GE(report["merges"].get<int>(), 100);
    EXPECT_GE(report["record"].get<int>(), 128);
    EXPECT_GT(report["coins_to_chest"].get<int>(), 0);
    // The bot's taps opened boxes, each charging its price and dropping cubes that merge; the
    // balance is what came in less what the boxes took.
    const json& box = report["box"];
    EXPECT_GE(box["opened"].get<int>(), 1);
    EXPECT_GE(report["bot"]["box_taps"].get<int>(), box["opened"].get<int>());
    long long paid = 0;
    for (const json& price : box["prices_paid"]) paid += price.get<long long>();
    EXPECT_EQ(report["coins_spent"].get<long long>(), paid);
    EXPECT_EQ(report["coins"].get<long long>(), report["coins_to_chest"].get<long long>() +
                                                   report["coins_granted"].get<long long>() - paid);
    for (const json& loot : box["loots"]) {
        const int number = loot.get<int>();
        EXPECT_TRUE(number >= 2 && (number & (number - 1)) == 0) << number;
    }
    EXPECT_EQ(report["score"], report["credited_merge_values"]);
    EXPECT_TRUE(report["saved"].get<bool>());
    EXPECT_TRUE(std::filesystem::exists(dataDir / "levelData.dat"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json"));

    const auto events = AnalyticsEvents(dataDir);
    EXPECT_TRUE(Has(events, "tutorial_completed"));
    EXPECT_TRUE(Has(events, "cube_completed"));
    EXPECT_TRUE(Has(events, "session_statistics"));

    // The next start restores the saved board before anything moves it much.
    const json saved = SavedBoard(dataDir);
    const json restored = e2e::PlayHeadless(dataDir, 0, 7, false);
    EXPECT_EQ(restored["sessions"], 2);
    EXPECT_EQ(restored["score"], saved["levelScore"]);
    // The reward cubes of a picture finished just before the quit drop in after the saved board.
    ASSERT_GE(restored["board"].size(), saved["cubes"].size());
    for (std::size_t i = 0; i < saved["cubes"].size(); ++i) {
        const json& a = saved["cubes"][i];
        const json& b = restored["board"][i];
        EXPECT_EQ(a["number"], b["number"]);
        EXPECT_EQ(b["state"], "Idle");
        for (const char* axis : {"x", "y", "z"}) EXPECT_NEAR(a[axis].get<double>(), b[axis].get<double>(), 0.02) << axis;
    }
}

TEST(Session, SameSeedGivesTheSameRun) {
    json first = e2e::PlayHeadless(e2e::FreshDataDir("same-a"), 90, 11);
    json second = e2e::PlayHeadless(e2e::FreshDataDir("same-b"), 90, 11);
    for (const char* wallClock : {"wall_seconds", "physics_ms_per_step"}) {
        first.erase(wallClock);
        second.erase(wallClock);
    }
    EXPECT_EQ(first, second);
    EXPECT_GT(first["merges"].get<int>(), 0);
}

// At this seed a small cube comes to rest on one of the pair the bot wants, so pressing that
// cube of the pair catches the small one instead; the bot must try another pair, not that one forever.
TEST(Session, BotKeepsMergingWhenACubeLiesOnTheOneItAimsAt) {
    const json report = e2e::PlayHeadless(e2e::FreshDataDir("stacked"), 450, 4);
    ASSERT_TRUE(report.is_object());
    EXPECT_LT(report["bot_longest_stall"].get<double>(), 30.0);
    EXPECT_GT(report["bot"]["drops"].get<int>(), 120);  // refills are paced for a player: about 25 drops a minute
}

// A damaged save is not trusted: the board starts empty with score 0, the damaged file is kept
// aside and the next save writes a sound one in its place.
TEST(Session, DamagedSaveStartsAnEmptyBoardAndIsKeptAside) {
    const auto dataDir = e2e::FreshDataDir("damaged");
    std::filesystem::create_directories(dataDir);
    e2e::WriteFile(dataDir / "prefs.json", R"({"Music": 1, "RecordBreakingCube": 16})");
    const std::string damaged("\x00\x01\x00\x00\x00garbage", 12);
    e2e::WriteFile(dataDir / "levelData.dat", damaged);

    const json report = e2e::PlayHeadless(dataDir, 0, 3, false);
    EXPECT_EQ(report["score"], 0);
    EXPECT_EQ(report["cubes_on_board"], 0);
    EXPECT_FALSE(report["tutorial"].get<bool>());
    EXPECT_EQ(e2e::RunGame("save check " + (dataDir / "levelData.dat").string()).exitCode, 0);
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().filename().string().starts_with("levelData.dat.corrupt-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(e2e::ReadFile(aside.front()), damaged);
}

// A person plays more slowly than the fast bot and needs a pair in view: the person-paced bot
// still plays the first session on, through the tutorial's cards and the record windows, and
// the report says which pace it was, minute by minute.
TEST(Session, PersonPaceMergesAtAPersonsRateThroughCardsAndWindows) {
    auto play = [](const std::string& pace, int seconds) {
        const auto dataDir = e2e::FreshDataDir("pace-" + pace);
        const auto run = e2e::RunGame("--headless --bot-pace " + pace + " --seconds " + std::to_string(seconds) +
                                      " --seed 2 --data-dir " + dataDir.string() + " --report -");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return json::parse(run.out, nullptr, false);
    };
    const json person = play("person", 300);
    const json later = play("person", 308);
    const json fast = play("fast", 300);
    ASSERT_TRUE(person.is_object() && later.is_object() && fast.is_object());
    EXPECT_EQ(person["pace"], "person");
    EXPECT_EQ(fast["pace"], "fast");
    EXPECT_FALSE(person["tutorial"].get<bool>());
    EXPECT_GE(person["record_windows"].get<int>(), 1);
    // The run may end while the bot still reads a window, but never twice, eight seconds apart;
    // the mosaic pauses the board too, with no window open.
    const auto answered = [](const json& run) { return run["game_state"] == "Run" || run["mosaic"]["location"] == "Mosaic"; };
    EXPECT_TRUE(answered(person) || answered(later)) << "no window or card is left unanswered";
    const json& minutes = person["per_minute"];
    ASSERT_EQ(minutes.size(), 5u);  // one for each whole minute, the last as the run ends
    int before = 0;
    for (const json& minute : minutes) {
        for (const char* key : {"boxes_opened", "pictures_completed", "record", "score"}) {
            EXPECT_TRUE(minute.contains(key)) << key;
        }
        const int merges = minute["merges"].get<int>() - before;
        // A minute with a picture's celebration, a box and a record window still has a person's merges.
        EXPECT_GE(merges, 15) << "minute " << minute["minute"];
        before = minute["merges"].get<int>();
    }
    // Each new record with the second it came, so the waits between records can be read exactly.
    const json& records = person["new_records"];
    ASSERT_FALSE(records.empty());
    for (std::size_t i = 1; i < records.size(); ++i) {
        EXPECT_GT(records[i]["record"].get<int>(), records[i - 1]["record"].get<int>());
        EXPECT_GT(records[i]["second"].get<double>(), records[i - 1]["second"].get<double>());
    }
    EXPECT_EQ(records.back()["record"], person["record"]);
    EXPECT_EQ(person["record_window_seconds"].size(), person["record_windows"].get<std::size_t>());
    EXPECT_LT(person["bot"]["pairs_tried"].get<int>(), fast["bot"]["pairs_tried"].get<int>() / 2);
    EXPECT_GT(person["merges_by_player"].get<int>(), 0);
}

}  // namespace
