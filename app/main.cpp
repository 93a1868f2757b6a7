// The command line of the game: play in a window, run headless, or inspect a save file.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Recording.h"
#include "engine/app/ReportFile.h"
#include "engine/app/Runner.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/board/SaveController.h"
#include "game/bot/BotPace.h"
#include "game/cubes/CubePresets.h"
#include "game/shared/GameSettings.h"
#include "game/save/SaveCommand.h"
#include "game/scene/MosaicCubesGame.h"

namespace {

// Turns the command line into RunOptions and starts one of two jobs: inspecting a save file or
// playing the game. Run parses, checks the options against each other, finds the data assets,
// opens the report and the recording, loads a replay if one was asked for, and last calls Play.
// The order matters because a replay overwrites the seed and data folder chosen earlier. From Run
// itself, exit code 2 means a refused command line or an output that could not be opened; 1 means
// assets or a replay that could not be used.
constexpr const char* kUsage =
    "usage: mosaic-cubes [--headless] [--seconds SECONDS] [--bot] [--bot-pace fast|person] [--seed N]\n"
    "                    [--data-dir DIR] [--report FILE|-] [--screenshot FILE] [--window WxH] [--virtual-clock]\n"
    "                    [--debug] [--record FILE]\n"
    "       mosaic-cubes --replay FILE [--headless] [--data-dir DIR] [--report FILE|-]\n"
    "       mosaic-cubes save dump FILE | save check FILE\n"
    "       mosaic-cubes --help | --version\n";

// Hands back 2 for the caller to return; it does not exit by itself.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "mosaic-cubes: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// Only the digits of a number in 0..2^64-1: no sign, exponent or wrap-around, so two different
// texts never run as the same seed.
std::string CheckSeed(std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a digit and reports a value beyond 64
    // bits as an error. So 12abc fails because stop is not at the end, and 18446744073709551616
    // fails through error instead of wrapping to 0.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty test comes first because front() may not be called on an empty string.
    const bool ok = !text.empty() && text.front() != '-' && error == std::errc{} && stop == end;
    return ok ? std::string{} : "must be a whole number from 0 to 18446744073709551615";
}

// A window size such as 1280x720: whole pixels, each side from 64 to 8192.
std::string CheckWindowSize(std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The extra %c catches trailing text: 1280x720 fills two fields and passes, 1280x720p fills
    // three and 1280 only one, so both are refused.
    const bool ok = std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) == 2 && width >= 64 &&
                    width <= 8192 && height >= 64 && height <= 8192;
    return ok ? std::string{} : "must be a size such as 540x960, each side 64 to 8192 pixels";
}

// The data assets: those installed with the binary (<prefix>/share/mosaic-cubes/resources for
// <prefix>/bin/mosaic-cubes) win, so an installed game never reads a source tree; a binary run
// from its build folder reads the source tree it was built from.
std::optional<std::filesystem::path> FindResources() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Linux names the running binary through this link. When it cannot be read, only the source
    // tree is left as a candidate.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidates;
    if (!ec) candidates.push_back((exe.parent_path() / MOSAIC_INSTALLED_RESOURCES).lexically_normal());
    candidates.push_back(fs::path(MOSAIC_SOURCE_DIR) / "assets" / "resources");
    for (const fs::path& candidate : candidates) {
        // The first folder found wins, so the order of the list is the priority. With ec given, a
        // path that cannot be looked up counts as no folder instead of throwing.
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

// A replay starts from the recording's files alone: in the empty folder asked for, else in a
// fresh one that goes away afterwards. Returns the folder, or none with `error` set.
std::optional<std::filesystem::path> ReplayFolder(const std::string& dataDir, bool& temporary, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Set before anything can fail. Run deletes the folder after the game only when this is true,
    // so a folder the user named is kept.
    temporary = dataDir.empty();
    if (!temporary) {
        // A folder that does not exist yet passes. is_empty answers false when it cannot look
        // inside, so an unreadable folder is refused like a full one.
        if (fs::exists(dataDir, ec) && !fs::is_empty(dataDir, ec)) {
            error = "--data-dir " + dataDir + ": a replay needs an empty folder, so nothing of yours is overwritten";
            return std::nullopt;
        }
        return fs::path(dataDir);
    }
    // mkdtemp creates the folder and writes its unique name over the six X, so pattern must be
    // writable and holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path(ec) / "mosaic-cubes-replay-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a folder for the replay: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    return fs::path(pattern);
}

}  // namespace

// A save file is checked against the same rules the game restores it by.
int RunSaveCommand(const std::string& verb, const std::string& file, const std::filesystem::path& resources) {
    // The root must be set before the two Require calls below, which look their assets up by name.
    engine::Resources::SetRoot(resources);
    const auto rules = Korvane::SaveController::Rules(*engine::Resources::Require<Korvane::GameSettings>("GameSettings"),
                                                      *engine::Resources::Require<Korvane::CubePresets>("CubePresets"));
    return Korvane::SaveCommand(verb, file, rules);
}

// Serves normal and replayed runs alike. A code other than 0 from PrepareRun ends the run before a
// game exists; otherwise the runner's code becomes the result.
int Play(const engine::RunOptions& options) {
    engine::Log::SetEnabled(true);
    Korvane::SaveController::CheckBoardFilesOnRecovery();
    if (const int code = engine::PrepareRun(options); code != 0) return code;
    engine::InstallQuitSignals();
    auto game = std::make_unique<Korvane::MosaicCubesGame>();
    // RunHeadless borrows the game, which dies with this function; RunWindow takes it over.
    return options.headless ? engine::RunHeadless(*game, options) : engine::RunWindow(std::move(game), options);
}

int Run(int argc, char** argv) {
    CLI::App cli{"", "mosaic-cubes"};  // the man page's NAME and DESCRIPTION say what the game is
    engine::RunOptions options;
    std::string dataDir, report, screenshot, windowSize;
    cli.add_flag("--headless", options.headless, "run with no window on a virtual clock, as fast as possible");
    cli.add_option("--seconds", options.seconds, "game seconds to run, then quit (0: start-up and one frame)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                char* end = nullptr;
                const double value = std::strtod(text.c_str(), &end);
                // NaN fails both comparisons, infinity and 1e9 fail the upper bound, and 5s fails
                // because end stops at the s.
                const bool ok = end && *end == '\0' && value >= 0.0 && value < 1e9;
                return ok ? std::string{} : "must be a number of seconds, 0 or more";
            },
            ""))
        ->type_name("SECONDS");
    cli.add_flag("--bot", options.bot, "let the bot play through the pointer input");
    cli.add_option("--bot-pace", options.botPace,
                   "let the bot play at this pace (implies --bot): fast, the default, as quick as the board "
                   "allows; person, as a person plays: thinks between moves, misses now and then, reads "
                   "every card")
        ->check(CLI::IsMember(Korvane::BotPace::Names()))
        ->type_name("PACE");
    cli.add_option("--seed", options.seed, "seed of the random generator")->check(CLI::Validator(CheckSeed, ""))->type_name("N");
    cli.add_option("--data-dir", dataDir, "folder for preferences, the save file and the analytics log")->type_name("DIR");
    cli.add_option("--report", report, "write a JSON report at the end to FILE, or - for standard output")->type_name("FILE");
    cli.add_option("--screenshot", screenshot, "play in a window and write the last frame to FILE (PNG)")->type_name("FILE");
    cli.add_option("--window", windowSize, "the window's size in pixels, such as 1280x720 (default 540x960)")
        ->check(CLI::Validator(CheckWindowSize, ""))
        ->type_name("WxH");
    cli.add_flag("--debug", options.debug, "show the debug panel");
    cli.add_flag("--virtual-clock", options.virtualClock,
                 "play in the window on the virtual clock: for a seed, the same run as --headless");
    std::string record, replay;
    cli.add_option("--record", record, "record the session to FILE, to be played again with --replay")->type_name("FILE");
    cli.add_option("--replay", replay, "play a recorded session again, in a window or --headless")
        ->type_name("FILE");
    cli.set_version_flag("--version", std::string("mosaic-cubes ") + MOSAIC_VERSION);

    std::string saveFile;
    CLI::App* save = cli.add_subcommand("save", "inspect a save file");
    save->require_subcommand(1);
    // Both verbs write to the same saveFile, which works because require_subcommand(1) lets
    // exactly one of them through.
    save->add_subcommand("dump", "print the board of a save file as JSON")->add_option("FILE", saveFile)->required();
    save->add_subcommand("check", "exit 0 when FILE is a valid board save")->add_option("FILE", saveFile)->required();

    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before its own; otherwise --help would end as a usage error with
        // code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << "mosaic-cubes " << MOSAIC_VERSION << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        if (const auto newline = message.find('\n'); newline != std::string::npos) message.resize(newline);
        return UsageError(message);
    }

    // A replay brings its own seed, pace, length and pictures; the help stays free of these rules.
    if (cli.count("--replay") > 0) {
        // count asks whether an option was typed, not what it holds, so even --seconds 0 is
        // refused. --headless, --window, --data-dir and --report stay allowed beside --replay.
        for (const char* other : {"--record", "--seed", "--bot", "--bot-pace", "--seconds", "--screenshot", "--debug",
                                  "--virtual-clock"}) {
            if (cli.count(other) > 0) return UsageError(std::string("--replay excludes ") + other);
        }
    }
    // An empty folder name would quietly fall back to the home folder.
    if (cli.count("--data-dir") > 0 && dataDir.empty()) return UsageError("--data-dir: needs a folder name");
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (cli.count("--bot-pace") > 0) options.bot = true;
    if (!screenshot.empty()) options.screenshot = screenshot;
    // Both numbers are sure to be filled: CheckWindowSize has already accepted this text.
    if (!windowSize.empty()) std::sscanf(windowSize.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight);
    // Without --seed every game is a new one; the report says which seed it was.
    if (cli.count("--seed") == 0) options.seed = std::random_device{}();
    if (options.screenshot && options.headless) return UsageError("--screenshot needs the window: drop --headless");
    const auto resources = FindResources();
    if (!resources) {
        std::fprintf(stderr, "mosaic-cubes: cannot find the game's data assets; reinstall the game\n");
        return 1;
    }
    // Inspecting needs the assets for the rules but no game, so it leaves before a report or
    // recording is opened. front() has an element because the parser demanded a verb.
    if (save->parsed()) return RunSaveCommand(save->get_subcommands().front()->get_name(), saveFile, *resources);
    options.resourcesRoot = *resources;
    if (cli.count("--report") > 0) {
        std::string error;
        // Opened before the game starts, so a path that cannot be opened stops the run at once and
        // not after the session.
        options.report = engine::ReportFile::Open(report, error);
        if (!options.report) {
            std::fprintf(stderr, "mosaic-cubes: %s\n", error.c_str());
            return 2;
        }
    }

    options.gameVersion = MOSAIC_VERSION;
    if (cli.count("--record") > 0) {
        std::string error;
        options.record = engine::SessionRecorder::Open(record, error);
        if (!options.record) {
            std::fprintf(stderr, "mosaic-cubes: %s\n", error.c_str());
            return 2;
        }
    }
    bool temporaryFolder = false;
    if (cli.count("--replay") > 0) {
        std::string error;
        auto recording = engine::Recording::Read(replay, options.gameVersion, error);
        // The folder is made only once the recording has been read, so a bad file leaves no empty
        // folder behind. Both steps share error, and the message below tells whichever failed.
        const auto folder = recording ? ReplayFolder(dataDir, temporaryFolder, error) : std::nullopt;
        if (!folder) {
            std::fprintf(stderr, "mosaic-cubes: %s\n", error.c_str());
            return 1;
        }
        if (!recording->ended) {
            std::fprintf(stderr, "mosaic-cubes: recording %s stops without its end (the game did not quit); playing what it holds\n",
                         replay.c_str());
        }
        // The recording now replaces the values chosen above. They are copied out first, because
        // the recording is moved into options.replay at the end.
        options.dataDir = *folder;
        options.seed = recording->start.seed;
        options.debug = recording->start.debug;
        options.bot = recording->start.bot;
        options.botPace = recording->start.botPace;
        // This pace comes from a file and has not passed the IsMember check on --bot-pace, so it
        // is looked up here.
        if (!Korvane::BotPace::Named(options.botPace)) {
            std::fprintf(stderr, "mosaic-cubes: recording %s names an unknown bot pace\n", replay.c_str());
            return 1;
        }
        options.replay = std::make_shared<const engine::Recording>(std::move(*recording));
    }
    const int code = Play(options);
    if (temporaryFolder) {
        // A failed removal only sets ec, so the exit code stays the one from Play.
        std::error_code ec;
        std::filesystem::remove_all(*options.dataDir, ec);
    }
    return code;
}

int main(int argc, char** argv) {
    // A shipped data asset that is missing, damaged or empty stops the game with one line.
    try {
        return Run(argc, argv);
    } catch (const engine::ResourceError& error) {
        std::fprintf(stderr, "mosaic-cubes: %s\n", error.what());
        return 1;
    }
}
