// What the command line says and does with good and bad arguments and files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/e2e/GameProcess.h"

namespace {

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, ShortHeadlessRunReportsOnStandardOutput) {
    const auto dataDir = e2e::FreshDataDir("short");
    const auto run = e2e::RunGame("--headless --seconds 30 --data-dir " + dataDir.string() + " --report -");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    for (const char* key : {"frames", "game_seconds", "wall_seconds", "seed", "score", "merges", "record", "coins",
                            "fire_number", "sessions", "multiplier", "game_state", "tutorial", "cubes_on_board",
                            "cubes_lost", "board", "mosaic", "saved", "resources", "bodies_peak",
                            "physics_ms_per_step", "rays"}) {
        EXPECT_TRUE(report.contains(key)) << key;
    }
    EXPECT_EQ(report["frames"], 1800);
    // Run from the build folder, the game reads the source tree's assets.
    EXPECT_EQ(report["resources"], MOSAIC_SOURCE_DIR "/assets/resources");
    EXPECT_NEAR(report["game_seconds"].get<double>(), 30.0, 1e-6);
    EXPECT_GT(report["bodies_peak"].get<int>(), 10);  // the board and the cubes that came in
}

TEST(CommandLine, BadArgumentsSayWhyInOneLineAndExit2) {
    for (const char* arguments : {"--seconds -1", "--seed x", "--bogus", "--seconds", "save check", "--seed -1",
                                  "--seed 18446744073709551616", "--seed 1e23", "--seed ''", "--seed +7",
                                  "--data-dir ''", "--bot-pace slow", "--bot-pace"}) {
        const auto run = e2e::RunGame(std::string("--headless ") + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.err.rfind("mosaic-cubes: ", 0), 0u) << arguments << ": " << run.err;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
}

// Both ends of the seed range run, each as itself.
TEST(CommandLine, SeedTakesEveryWholeNumberOf64Bits) {
    for (const std::string seed : {"0", "18446744073709551615"}) {
        const auto dataDir = e2e::FreshDataDir("seed-" + seed);
        const auto run = e2e::RunGame("--headless --seconds 0 --seed " + seed + " --data-dir " + dataDir.string() + " --report -");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["seed"].get<std::uint64_t>(), std::stoull(seed));
    }
}

// A report that could not be written is found out before the run, not after it.
TEST(CommandLine, UnwritableReportIsRefusedBeforeTheRun) {
    const auto scratch = e2e::FreshDataDir("report-scratch");
    std::filesystem::create_directories(scratch);
    ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
    for (const auto& report : {scratch, scratch / "missing" / "report.json", scratch / "fifo"}) {
        const auto dataDir = e2e::FreshDataDir("report-refused");
        const auto run = e2e::RunGame("--headless --seconds 5 --data-dir " + dataDir.string() + " --report " + report.string());
        EXPECT_EQ(run.exitCode, 2) << report;
        EXPECT_EQ(Lines(run.err), 1) << report << ": " << run.err;
        EXPECT_NE(run.err.find("cannot write report"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dataDir)) << "the run started for " << report;
    }
    std::filesystem::remove_all(scratch);
}

// A report or a save lost on the way out is a failed run, never a quiet exit 0; a write past the
// file-size limit fails like any other write instead of killing the game.
// With standard output closed, descriptor 1 would be the next file the run opens: the report
// refuses to start rather than write over the analytics log.
TEST(CommandLine, AReportToAClosedStandardOutputIsRefusedAndOverwritesNothing) {
    const auto dir = e2e::FreshDataDir("closed-stdout");
    std::filesystem::create_directories(dir);
    e2e::WriteFile(dir / "analytics.jsonl", "{\"event\": \"kept\"}\n");

    const auto run = e2e::RunGame("--headless --seconds 0 --data-dir " + dir.string() + " --report - >&-");

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write the report to standard output"), std::string::npos) << run.err;
    EXPECT_EQ(e2e::ReadFile(dir / "analytics.jsonl"), "{\"event\": \"kept\"}\n");
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, LostReportOrSaveExits1) {
    const auto dataDir = e2e::FreshDataDir("lost");
    const auto full = e2e::RunGame("--headless --seconds 1 --data-dir " + dataDir.string() + " --report - >/dev/full");
    EXPECT_EQ(full.exitCode, 1) << full.err;
    EXPECT_NE(full.err.find("No space left"), std::string::npos) << full.err;

    // A record on file makes the quit path save the board.
    e2e::WriteFile(dataDir / "prefs.json", R"({"Music": 1, "RecordBreakingCube": 16})");
    const auto limited = e2e::RunGame("--headless --seconds 3 --data-dir " + dataDir.string(), "ulimit -f 0");
    EXPECT_EQ(limited.exitCode, 1) << "128 + SIGXFSZ would be 153";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "levelData.dat"));
    std::filesystem::remove_all(dataDir);
}

TEST(CommandLine, UnwritableDataFolderIsReportedAndNothingIsWritten) {
    const auto parent = e2e::FreshDataDir("blocked");
    std::filesystem::create_directories(parent.parent_path());
    e2e::WriteFile(parent, "a file where the folder would go");
    const auto run = e2e::RunGame("--headless --seconds 1 --data-dir " + (parent / "data").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_EQ(e2e::ReadFile(parent), "a file where the folder would go");
    std::filesystem::remove(parent);
}

// save check accepts a real save and rejects each kind of bad file with a one-line reason.
TEST(CommandLine, SaveCheckAndDump) {
    const auto dataDir = e2e::FreshDataDir("savecheck");
    std::filesystem::create_directories(dataDir);
    e2e::WriteFile(dataDir / "prefs.json", R"({"Music": 1, "RecordBreakingCube": 16})");
    ASSERT_EQ(e2e::RunGame("--headless --seconds 3 --data-dir " + dataDir.string()).exitCode, 0);
    const auto good = dataDir / "levelData.dat";
    ASSERT_EQ(e2e::RunGame("save check " + good.string()).exitCode, 0);
    const auto dump = e2e::RunGame("save dump " + good.string());
    ASSERT_EQ(dump.exitCode, 0);
    EXPECT_TRUE(nlohmann::json::parse(dump.out).contains("cubes"));

    const std::string bytes = e2e::ReadFile(good);
    std::string random(600, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 2654435761u) >> 13);
    // A well-formed file whose root is a string.
    static const char kStringRoot[] = "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
                                      "\x06\x01\x00\x00\x00\x02hi\x0b";
    const std::string otherRoot(kStringRoot, sizeof kStringRoot - 1);
    const std::pair<const char*, std::string> bad[] = {
        {"empty", ""}, {"truncated", bytes.substr(0, bytes.size() / 2)}, {"other-root", otherRoot}, {"random", random}};
    for (const auto& [name, content] : bad) {
        const auto file = dataDir / name;
        e2e::WriteFile(file, content);
        const auto check = e2e::RunGame("save check " + file.string());
        EXPECT_NE(check.exitCode, 0) << name;
        EXPECT_EQ(Lines(check.err), 1) << name << ": " << check.err;
    }
}

// Names read from a file reach the terminal escaped: a file cannot clear the screen or retitle it.
TEST(CommandLine, BytesFromFilesArePrintedEscaped) {
    const auto dataDir = e2e::FreshDataDir("escaped");
    std::filesystem::create_directories(dataDir);
    e2e::WriteFile(dataDir / "prefs.json", R"({"Music": 1, "RecordBreakingCube": 16})");
    ASSERT_EQ(e2e::RunGame("--headless --seconds 3 --data-dir " + dataDir.string()).exitCode, 0);
    std::string save = e2e::ReadFile(dataDir / "levelData.dat");
    const auto name = save.find("Korvane.LevelData");
    ASSERT_NE(name, std::string::npos);
    save.replace(name, 8, "\x1b[2J\x1b]0;");  // the same length: the file stays well formed
    e2e::WriteFile(dataDir / "hostile.dat", save);
    const auto check = e2e::RunGame("save check " + (dataDir / "hostile.dat").string());
    EXPECT_NE(check.exitCode, 0);
    EXPECT_NE(check.err.find("\\x1b[2J\\x1b]0;LevelData"), std::string::npos) << check.err;
    EXPECT_EQ(check.err.find('\x1b'), std::string::npos);

    e2e::WriteFile(dataDir / "prefs.json", R"({"\u001b[2J\u0007": "x"})");
    const auto run = e2e::RunGame("--headless --seconds 0 --data-dir " + dataDir.string());
    EXPECT_NE(run.err.find("\\x1b[2J\\x07"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.err.find('\x07'), std::string::npos);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
