// Data folders as a crash, a full disk or a hostile hand may leave them, each started as the real
// game: no crash, no hang, bounded memory, the board kept where it is sound, one clear line, and
// whatever was refused kept aside rather than overwritten.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <limits>

#include "tests/e2e/GameProcess.h"
#include "engine/platform/Application.h"
#include "game/save/LevelDataFormat.h"
#include "tests/game/save/SaveFileBytes.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Korvane::CubeData;
using Korvane::LevelData;

// The old readers needed gigabytes for some of these; the game needs some tens of MB, the
// sanitizer build a few times that.
constexpr long kPeakMemoryKb = 512 * 1024;

// Only the number and x vary, so a case that spoils one of them leaves the rest of the cube as it
// is on the sound board.
CubeData Resting(int number, float x) { return {number, x, 0.5f, 5.0f, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}; }

// The test measures against this board: a reported score of at least 900 means it was restored,
// and its three cubes are the least that must then be on it.
const LevelData kBoard{900, {Resting(8, -1.5f), Resting(16, 0.0f), Resting(32, 1.5f)}};
// The 120 coins are the mark for kept progress, as the 900 points are for the board.
const json kPrefs = {{"Music", 1}, {"RecordBreakingCube", 64}, {"Coins", 120}, {"MergesMade", 40},
                     {"CountSessions", 3}, {"FireNumber", 90}, {"CurrentIndexQueue", 2}};

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The board's bytes with the game's library under another name: the object graph is the same.
std::string WithOtherLibraryName() {
    using namespace SaveFileBytes;
    const std::string library = "OtherGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string list = "System.Collections.Generic.List`1[[Korvane.CubeData, " + library + "]]";
    std::string bytes = Text(Korvane::EncodeLevelData(kBoard));
    // The list's name goes first because a list name carries a library name inside it, as the one
    // built above does. Replacing the library first would match there too, where the byte before
    // the match is part of the text and not a length.
    for (const auto& [from, to] : {std::pair{kList, list}, std::pair{kLibrary, library}}) {
        // Each search starts at the beginning again, so the loop ends only because the new name
        // does not contain the old one.
        for (std::size_t at; (at = bytes.find(from)) != std::string::npos;) {
            // The byte before a string is its length, seven bits to a byte, so one byte is enough
            // below 128. The new names have 64 and 119 characters; a longer one would need a
            // second length byte and shift everything after it.
            bytes[at - 1] = static_cast<char>(to.size());  // both names are under 128 bytes
            bytes.replace(at, from.size(), to);
        }
    }
    return bytes;
}

// About 50 KB that name one cube object 10 000 times: it used to become 10 000 cubes in physics.
std::string OneCubeSharedManyTimes() {
    using namespace SaveFileBytes;
    constexpr int kCount = 10000;
    Bytes bytes = Prelude().Append(LevelRecord(5));
    // The list is object 3 and points ahead to its array, object 4, which follows. Its size is the
    // same kCount as the array's length, so the two agree and the number of cubes is what remains
    // to refuse.
    bytes.Byte(0x04).Int32(3).String(kList).Int32(3).String("_items").String("_size").String("_version")
        .Byte(0x04).Byte(0x00).Byte(0x00).String("Korvane.CubeData[]").Int32(2).Byte(0x08).Byte(0x08)
        .Reference(4).Int32(kCount).Int32(kCount);
    bytes.Byte(0x07).Int32(4).Byte(0x00).Int32(1).Int32(kCount).Byte(0x04).String("Korvane.CubeData").Int32(2);
    // Every element refers to object 5, which is written once, after the array. At five bytes a
    // reference, 10 000 of them make the 50 KB.
    for (int i = 0; i < kCount; ++i) bytes.Reference(5);
    return Text(bytes.Append(CubeClassHeader(5)).Append(CubeValues(SampleCube(8))).Byte(0x0B).data);
}

// Nearly a megabyte of Boolean array beside the board: read in bounded memory, the board restored.
std::string BesideAHugeBooleanArray() {
    using namespace SaveFileBytes;
    std::string board = Text(Korvane::EncodeLevelData(kBoard));
    const std::string prelude = Text(Prelude().data);
    // The declared length of 1000000 must match the bytes added below, one for each element, or
    // the reader would take the board's records for part of the array.
    Bytes array = Bytes{}.Byte(0x0F).Int32(99).Int32(1000000).Byte(0x01);
    // A million bytes stay under the 1048576 a data file may have, which leaves 48576 for the
    // board, so the file is not turned away for its size and the array really has to be read past.
    array.data.resize(array.data.size() + 1000000, 0x01);
    // The array goes in right behind the prelude, so a reader meets it before any record of the
    // board. This relies on the encoded board starting with exactly the bytes of Prelude().
    board.insert(prelude.size(), Text(array.data));
    return board;
}

// The run and the peak memory of the game alone: it is started from a child of this test, whose
// usage counts only what that child waited for.
struct Measured {
    e2e::Result run;
    long peakKb = 0;
};

// The child has its own memory, so the output and errors come back through two files whose name is
// chosen before the fork, and the exit code through the child's own.
Measured RunMeasured(const std::string& arguments) {
    const fs::path file = e2e::FreshDataDir("measured");
    const pid_t child = ::fork();
    // The child leaves through _exit, so that it runs none of the test program's exit handlers and
    // does not flush output buffered before the fork a second time.
    if (child == 0) {
        const e2e::Result run = e2e::RunGame(arguments);
        e2e::WriteFile(file.string() + ".out", run.out);
        e2e::WriteFile(file.string() + ".err", run.err);
        ::_exit(run.exitCode);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // The peak is that of the largest single process under the child, not a sum, and Linux gives
    // it in kilobytes, the unit of kPeakMemoryKb. A child that died of a signal gives -1, which
    // the check for exit code 0 catches.
    Measured measured{{WIFEXITED(status) ? WEXITSTATUS(status) : -1, e2e::ReadFile(file.string() + ".out"),
                       e2e::ReadFile(file.string() + ".err")},
                      usage.ru_maxrss};
    fs::remove(file.string() + ".out");
    fs::remove(file.string() + ".err");
    return measured;
}

struct Folder {
    const char* name;
    // Runs after both sound files are written, so a case changes only what it is about. It may
    // also set an environment variable, which the game inherits.
    std::function<void(const fs::path&)> spoil;
    const char* line;          // what the one line about it says; empty: no line
    const char* asideOf;       // the file kept aside, if any
    // Judged by the reported score and coins, not by the files: a case whose own prefs hold too
    // few coins has progressKept false though nothing was refused.
    bool boardKept;
    bool progressKept;
    std::size_t asides = 1;  // entries kept aside when asideOf is set
    const char* untouched = "";  // a file that must be left byte for byte as it was
};

// Beside every data folder: what a planted entry might reach. It must stay as it is.
fs::path Outside(const fs::path& dir) { return dir.string() + "-outside"; }

// The old file has to go first, since a folder, FIFO or link cannot be made under a name already
// taken.
void Replace(const fs::path& file, const std::function<void()>& make) {
    fs::remove(file);
    make();
}

class HostileDataFolder : public ::testing::TestWithParam<Folder> {};

// Writes a sound pair of files, lets the case spoil them, plays three seconds, then checks the
// report, the error output and what is left in and beside the folder.
TEST_P(HostileDataFolder, StartsWithoutCrashHangOrLossAndSaysWhyOnce) {
    const Folder& folder = GetParam();
    const fs::path dir = e2e::FreshDataDir(std::string("hostile-") + folder.name);
    fs::create_directories(dir);
    e2e::WriteFile(dir / "levelData.dat", Text(Korvane::EncodeLevelData(kBoard)));
    e2e::WriteFile(dir / "prefs.json", kPrefs.dump());
    fs::remove_all(Outside(dir));
    fs::create_directories(Outside(dir));
    // The sentinel is itself a sound board, so a game led to it by a link or a path could not
    // refuse it for its contents; only refusing the way there keeps it out.
    const std::string sentinel = Text(Korvane::EncodeLevelData({5, {}}));
    e2e::WriteFile(Outside(dir) / "sentinel", sentinel);
    folder.spoil(dir);
    // Taken after the spoiling and before the run, so it is what the game found.
    const std::string untouchedBefore = *folder.untouched ? e2e::ReadFile(dir / folder.untouched) : "";

    // The variable that makes reads fail is cleared straight after this run, before an assertion
    // can return early. Otherwise it would reach the later save check and the cases after this
    // one.
    const auto [run, peakKb] = RunMeasured("--headless --bot --seconds 3 --seed 3 --data-dir " + dir.string() + " --report -");
    ::unsetenv("MOSAIC_FAIL_READS");
    if (*folder.untouched) {
        EXPECT_EQ(e2e::ReadFile(dir / folder.untouched), untouchedBefore) << folder.untouched;
    }

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(peakKb, kPeakMemoryKb);
    const json report = json::parse(run.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    EXPECT_FALSE(report["tutorial"].get<bool>());
    // Comparing two truth values tests both directions: a refused board must also stay below 900,
    // so the 5 points of the board with cube number 12 do not count as kept.
    EXPECT_EQ(report["score"].get<int>() >= kBoard.levelScore, folder.boardKept) << report["score"];
    EXPECT_EQ(report["coins"].get<int>() >= 120, folder.progressKept) << report["coins"];
    // Matters for the case that stores -5 coins.
    EXPECT_GE(report["coins"].get<int>(), 0);
    const int restored = folder.boardKept ? static_cast<int>(kBoard.cubes.size()) : 0;
    EXPECT_GT(report["cubes_on_board"].get<int>(), restored) << "the refill at two seconds fired";

    std::size_t lines = 0;
    // Counts mentions of the folder's path, so a message that named it twice would count as two
    // lines.
    for (std::size_t at = 0; (at = run.err.find(dir.string(), at)) != std::string::npos; at += dir.string().size()) ++lines;
    EXPECT_EQ(lines, std::string(folder.line).empty() ? 0u : 1u) << run.err;
    // An empty text is found at position 0, so cases without a line pass here and rest on the
    // count above.
    EXPECT_NE(run.err.find(folder.line), std::string::npos) << run.err;

    std::size_t aside = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool keptAside = name.find(".corrupt-") != std::string::npos;
        aside += keptAside;
        // No pending file may stay behind under its own name; one that was kept aside may still
        // have .pending- inside its longer name.
        EXPECT_TRUE(keptAside || name.find(".pending-") == std::string::npos) << name;
    }
    EXPECT_EQ(aside, *folder.asideOf ? folder.asides : 0u);
    EXPECT_EQ(e2e::ReadFile(Outside(dir) / "sentinel"), sentinel) << "touched outside the folder";
    EXPECT_EQ(std::distance(fs::directory_iterator(Outside(dir)), {}), 1);
    if (*folder.asideOf) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator(dir)) {
            found = found || entry.path().filename().string().starts_with(std::string(folder.asideOf) + ".corrupt-");
        }
        EXPECT_TRUE(found) << folder.asideOf;
    }
    // Whatever was there, the game left a sound pair of files behind.
    EXPECT_EQ(e2e::RunGame("save check " + (dir / "levelData.dat").string()).exitCode, 0);
    // Holds even where prefs.json was a folder or damaged: the quit must have written a new one.
    EXPECT_TRUE(json::parse(e2e::ReadFile(dir / "prefs.json"), nullptr, false).is_object());
    fs::remove_all(dir);
    fs::remove_all(Outside(dir));
}

const auto kBoardFile = [](const fs::path& dir) { return dir / "levelData.dat"; };
const auto kJournal = [](const fs::path& dir) { return dir / "commit.journal"; };
const auto Probe = [](const fs::path& dir) { return dir / engine::Application::kWriteProbeName; };

// A journal whose save was committed: its pending files are in the folder beside it.
void Journal(const fs::path& dir, const json& files, const std::string& generation = "7") {
    // A pending file is named after its target and the generation: levelData.dat of generation 7
    // waits as levelData.dat.pending-7. The generation is thus part of a path, which the two cases
    // with slashes in it use.
    e2e::WriteFile(kJournal(dir), json{{"generation", generation}, {"files", files}}.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HostileDataFolder,
    ::testing::Values(
        Folder{"Sound", [](const fs::path&) {}, "", "", true, true},
        Folder{"BoardIsAFolder", [](const fs::path& d) { Replace(kBoardFile(d), [&] { fs::create_directory(kBoardFile(d)); }); },
               "levelData.dat is a folder", "levelData.dat", false, true},
        Folder{"BoardIsAFifo", [](const fs::path& d) { Replace(kBoardFile(d), [&] { ::mkfifo(kBoardFile(d).c_str(), 0644); }); },
               "levelData.dat is a FIFO", "levelData.dat", false, true},
        Folder{"BoardLinksToDevZero",
               [](const fs::path& d) { Replace(kBoardFile(d), [&] { fs::create_symlink("/dev/zero", kBoardFile(d)); }); },
               "levelData.dat is a symbolic link", "levelData.dat", false, true},
        Folder{"Board64MB", [](const fs::path& d) { fs::resize_file(kBoardFile(d), 64 * 1024 * 1024); },
               "more than the 1048576 a data file may have", "levelData.dat", false, true},
        Folder{"OneCubeSharedTenThousandTimes", [](const fs::path& d) { e2e::WriteFile(kBoardFile(d), OneCubeSharedManyTimes()); },
               "10000 cubes, more than the 500 a board may hold", "levelData.dat", false, true},
        Folder{"BesideAHugeBooleanArray", [](const fs::path& d) { e2e::WriteFile(kBoardFile(d), BesideAHugeBooleanArray()); },
               "", "", true, true},
        Folder{"UnderAnotherLibraryName", [](const fs::path& d) { e2e::WriteFile(kBoardFile(d), WithOtherLibraryName()); },
               "", "", true, true},
        Folder{"CubeWithoutPreset",
               [](const fs::path& d) { e2e::WriteFile(kBoardFile(d), Text(Korvane::EncodeLevelData({5, {Resting(12, 0)}}))); },
               "cube 0 has the number 12, which no cube preset has", "levelData.dat", false, true},
        Folder{"CubeAtNaN",
               [](const fs::path& d) {
                   // The number 8 is one the sound board uses too, so the position is the only
                   // thing to refuse.
                   CubeData cube = Resting(8, std::numeric_limits<float>::quiet_NaN());
                   e2e::WriteFile(kBoardFile(d), Text(Korvane::EncodeLevelData({5, {cube}})));
               },
               "is not a finite number", "levelData.dat", false, true},
        Folder{"DamagedPrefsBesideAGoodBoard", [](const fs::path& d) { e2e::WriteFile(d / "prefs.json", "{\"Music\": 1, \"Co"); },
               "prefs.json is damaged", "prefs.json", true, false},
        Folder{"PrefsIsAFolder", [](const fs::path& d) { Replace(d / "prefs.json", [&] { fs::create_directory(d / "prefs.json"); }); },
               "prefs.json is a folder", "prefs.json", true, false},
        Folder{"CountersAtTheirLimits",
               [](const fs::path& d) {
                   constexpr int kMax = std::numeric_limits<int>::max();
                   json prefs = kPrefs;
                   // Counting on from these by plain addition would overflow an int. The file
                   // itself is valid, so no line and nothing aside is expected; progressKept is
                   // false only because of the -5 coins.
                   prefs.update({{"FireNumber", kMax}, {"CurrentIndexQueue", std::numeric_limits<int>::min()},
                                 {"MergesMade", kMax}, {"TimeLongestSession", kMax}, {"CountSessions", kMax},
                                 {"Coins", -5}});
                   e2e::WriteFile(d / "prefs.json", prefs.dump());
               },
               "", "", true, false},
        Folder{"PrefsReadFailsWithEIO", [](const fs::path&) { ::setenv("MOSAIC_FAIL_READS", "prefs.json", 1); },
               "prefs.json cannot be read: Input/output error; it is left as it is", "", true, false, 0, "prefs.json"},
        Folder{"BoardReadFailsWithEIO", [](const fs::path&) { ::setenv("MOSAIC_FAIL_READS", "levelData.dat", 1); },
               "levelData.dat cannot be read: Input/output error; it is left as it is", "", false, true, 0, "levelData.dat"},
        Folder{"CoinsWrittenAsAFloat",
               [](const fs::path& d) { e2e::WriteFile(d / "prefs.json", R"({"Music": 1, "RecordBreakingCube": 64, "Coins": 390.0})"); },
               "", "", true, true},
        Folder{"OneValueOfTheWrongType",
               [](const fs::path& d) {
                   json prefs = kPrefs;
                   // Only this value is wrong, so the file is not kept aside; the line names the
                   // key, and the coins fall below 120.
                   prefs["Coins"] = "lots";
                   e2e::WriteFile(d / "prefs.json", prefs.dump());
               },
               "the values of \"Coins\" are not 32-bit integers", "", true, false},
        Folder{"WriteProbeLinksOutside", [](const fs::path& d) { fs::create_symlink(Outside(d) / "sentinel", Probe(d)); },
               "is no file of ours", engine::Application::kWriteProbeName.data(), true, true},
        Folder{"WriteProbeIsAFifo", [](const fs::path& d) { ::mkfifo(Probe(d).c_str(), 0644); },
               "is no file of ours", engine::Application::kWriteProbeName.data(), true, true},
        Folder{"WriteProbeIsAFolder", [](const fs::path& d) { fs::create_directory(Probe(d)); },
               "is no file of ours", engine::Application::kWriteProbeName.data(), true, true},
        Folder{"JournalTemporaryIsAFifo", [](const fs::path& d) { ::mkfifo((d / "commit.journal.tmp").c_str(), 0644); },
               "commit.journal.tmp is no file of ours", "commit.journal.tmp", true, true},
        Folder{"JournalTemporaryIsAFolder", [](const fs::path& d) { fs::create_directory(d / "commit.journal.tmp"); },
               "commit.journal.tmp is no file of ours", "commit.journal.tmp", true, true},
        Folder{"JournalRemoveNotABoolean",
               [](const fs::path& d) { Journal(d, json::array({{{"name", "levelData.dat"}, {"remove", "yes"}}})); },
               "commit.journal is damaged", "commit.journal", true, true},
        Folder{"JournalGenerationThroughALink",
               [](const fs::path& d) {
                   // With generation y/sentinel the pending name leads through this link to the
                   // sentinel outside. Two entries are kept aside: the journal and the link.
                   fs::create_directory_symlink(Outside(d), d / "levelData.dat.pending-y");
                   Journal(d, json::array({{{"name", "levelData.dat"}}}), "y/sentinel");
               },
               "commit.journal is damaged", "commit.journal", true, true, 2},
        Folder{"JournalGenerationClimbsOut",
               [](const fs::path& d) {
                   // The first .. steps back into the data folder and the second to its parent,
                   // from where the path goes down into the outside folder.
                   Journal(d, json::array({{{"name", "levelData.dat"}}}), "/../../" + Outside(d).filename().string() + "/sentinel");
               },
               "commit.journal is damaged", "commit.journal", true, true},
        Folder{"JournalWithDamagedPendingFiles",
               [](const fs::path& d) {
                   // One damaged pending file must stop the whole save: the pending prefs are
                   // readable but hold no coins, so taking them alone would lose the 120. The
                   // journal and both pending files make the three kept aside.
                   e2e::WriteFile(d / "levelData.dat.pending-7", "not a board");
                   e2e::WriteFile(d / "prefs.json.pending-7", R"({"MergesMade": 42})");
                   Journal(d, json::array({{{"name", "levelData.dat"}}, {{"name", "prefs.json"}}}));
               },
               "levelData.dat.pending-7 is damaged", "commit.journal", true, true, 3}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
