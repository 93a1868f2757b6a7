// Start-up recovery on any data folder the input builds: a journal, its temporary, preferences,
// a board and pending files, each a file (of fuzzed bytes, or a journal made of fuzzed parts), a
// folder, a FIFO or a link out of the folder. Recovery never throws or hangs, never touches
// anything outside the folder, never puts a file that fails its check over another, leaves no
// journal behind unless it could not finish it, and a second recovery has nothing to do.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "game/save/LevelDataFormat.h"

namespace {

namespace fs = std::filesystem;

// The fuzzer reports an abort as a crash, and unlike assert this check stays in builds that define
// NDEBUG.
void Require(bool condition) {
    if (!condition) std::abort();
}

const fs::path& Root() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "mosaic-fuzz-recovery-XXXXXX").string();
        // mkdtemp writes the unique suffix over the Xs in the string's own buffer, so pattern
        // names the new folder afterwards.
        Require(::mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { fs::remove_all(Root()); });
        return fs::path(pattern);
    }();
    return root;
}

// A file that cannot be opened reads as an empty string, so a deleted sentinel fails its
// comparison too.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsBoard(std::string_view bytes) {
    return Korvane::DecodeLevelData({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).has_value();
}

// Only the two names with a registered check can be unsound; other names pass.
bool Sound(const std::string& name, const std::string& bytes) {
    if (name == "prefs.json") return engine::Prefs::IsStoreFile(bytes);
    if (name == "levelData.dat") return IsBoard(bytes);
    return true;
}

// The order matters: Journal picks entries 2 and 3 as the real target names. The 7 in the pending
// names is the generation that Journal writes when it does not fuzz one.
const char* const kNames[] = {"commit.journal",         "commit.journal.tmp",      "prefs.json",
                              "levelData.dat",          "prefs.json.pending-7",    "levelData.dat.pending-7",
                              "prefs.json.pending-8",   "levelData.dat.pending-x", "other.pending-7"};

// A record as a commit writes it, with fuzzed generation, names and flags.
std::string Journal(FuzzedDataProvider& input) {
    nlohmann::json files = nlohmann::json::array();
    const int count = input.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < count; ++i) {
        nlohmann::json file = {{"name", input.ConsumeBool() ? std::string(kNames[input.ConsumeIntegralInRange(2, 3)])
                                                            : input.ConsumeRandomLengthString(24)}};
        // The flag ends up as a boolean, as a string of the wrong type or missing altogether.
        if (input.ConsumeBool()) file["remove"] = input.ConsumeBool();
        else if (input.ConsumeBool()) file["remove"] = input.ConsumeRandomLengthString(4);
        files.push_back(file);
    }
    const std::string generation = input.ConsumeBool() ? "7" : input.ConsumeRandomLengthString(16);
    // Fuzzed strings need not be valid UTF-8, on which the default error handler would throw here;
    // replace substitutes the bad bytes instead.
    return nlohmann::json{{"generation", generation}, {"files", files}}.dump(-1, ' ', false,
                                                                             nlohmann::json::error_handler_t::replace);
}

void Make(FuzzedDataProvider& input, const fs::path& path, const fs::path& outside) {
    std::error_code error;
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: fs::create_directory(path, error); break;
        // Opening a FIFO for reading blocks until a writer appears, so recovery that opens one
        // blindly shows up as a hang.
        case 1: ::mkfifo(path.c_str(), 0644); break;
        // A write that follows this link changes the sentinel, which is compared after recovery.
        case 2: fs::create_symlink(outside / "sentinel", path, error); break;
        case 3:
            if (path.filename() == "commit.journal") {
                std::ofstream(path, std::ios::binary) << Journal(input);
                break;
            }
            [[fallthrough]];
        default: std::ofstream(path, std::ios::binary) << input.ConsumeRandomLengthString(512); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path folder = Root() / "data";
    const fs::path outside = Root() / "outside";
    // Each input starts from fresh folders, so that a failure depends on that input alone and can
    // be replayed.
    fs::remove_all(folder);
    fs::remove_all(outside);
    fs::create_directories(folder);
    fs::create_directories(outside);
    std::ofstream(outside / "sentinel") << "sentinel";
    engine::SetCommittedFileCheck("prefs.json", engine::Prefs::IsStoreFile);
    engine::SetCommittedFileCheck("levelData.dat", IsBoard);

    const int entries = input.ConsumeIntegralInRange(0, 7);
    for (int i = 0; i < entries; ++i) {
        const fs::path path = folder / kNames[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames) - 1)];
        // symlink_status looks at the link itself, not its target. A name drawn twice keeps its
        // first form; making it again could write through a link into the sentinel or block on a
        // FIFO.
        if (!fs::exists(fs::symlink_status(path))) Make(input, path, outside);
    }
    std::map<std::string, std::string> before;
    for (const char* name : {"prefs.json", "levelData.dat"}) {
        // The snapshot has to precede recovery. Links and FIFOs are left out, as reading a FIFO
        // here would hang the fuzzer itself.
        if (fs::is_regular_file(fs::symlink_status(folder / name))) before[name] = Read(folder / name);
    }

    engine::Log::SetCapture(true);
    engine::RecoverCommit(folder);

    Require(Read(outside / "sentinel") == "sentinel");
    Require(std::distance(fs::directory_iterator(outside), {}) == 1);
    for (const char* name : {"prefs.json", "levelData.dat"}) {
        const fs::path path = folder / name;
        if (!fs::is_regular_file(fs::symlink_status(path))) continue;
        const std::string now = Read(path);
        // Bytes that were there before may stay even if they fail their check, but changed or new
        // bytes must pass it. A garbage prefs.json left alone is accepted; a garbage pending file
        // moved over it aborts.
        Require((before.contains(name) && before[name] == now) || Sound(name, now));
    }
    const bool finished = !fs::exists(fs::symlink_status(folder / std::string(engine::kCommitRecordName)));
    if (finished) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // A name holding both markers passes, so a pending file may remain once it is marked
            // corrupt.
            Require(name.find(".corrupt-") != std::string::npos || name.find(".pending-") == std::string::npos);
            Require(name != "commit.journal.tmp");
        }
        // Messages of the first run are dropped, so whatever is captured next comes from the
        // second run, which must log nothing.
        engine::Log::ClearCaptured();
        engine::RecoverCommit(folder);
        Require(engine::Log::Captured().empty());
    }
    // Capture is shared by the whole process, so it is emptied and switched off before the next
    // input.
    engine::Log::ClearCaptured();
    engine::Log::SetCapture(false);
    return 0;
}
