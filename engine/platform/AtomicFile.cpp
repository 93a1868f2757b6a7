#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Storage.h"

namespace engine {
namespace {

// Shared by all commits in the process; while it is empty, steps are counted but nothing is
// called.
std::function<void(int, std::string_view)> stepHook;

// A record names a handful of files; anything larger is not one of ours.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
// Larger than any file the game commits.
constexpr std::size_t kMaxCommittedBytes = 16 * 1024 * 1024;

std::string Failure(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + Printable(path.string()) + ": " + std::strerror(errno);
}

// Numbers the steps of one commit for the test hook.
class Steps {
public:
    // Helpers take the counter by reference so that the numbering runs on across them within one
    // commit.
    void operator()(std::string_view call) {
        ++count_;
        if (stepHook) stepHook(count_, call);
    }

private:
    int count_ = 0;
};

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes, Steps& step) {
    while (!bytes.empty()) {
        // Counted inside the loop, so a short write or an interrupted call adds a step. Empty
        // contents make no write call at all.
        step("write");
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> WriteSynced(const std::filesystem::path& path, std::string_view contents, Steps& step) {
    step("open");
    // Always a new file of our own: never through a link, never waiting on a FIFO put in its place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("cannot create", path);
    bool written = WriteAll(fd, contents, step);
    if (written) {
        step("fsync");
        written = ::fsync(fd) == 0;
    }
    const int writeErrno = errno;
    step("close");
    const bool closed = ::close(fd) == 0;
    if (!written) errno = writeErrno;
    if (!written || !closed) return Failure("cannot write", path);
    return std::nullopt;
}

// Syncing a file does not make its folder entry durable; creations, renames and removals need the
// folder itself synced.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder, Steps& step) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure("cannot open folder", folder);
    step("fsync folder");
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) return Failure("cannot sync folder", folder);
    return std::nullopt;
}

// A bare file name has an empty parent path, which cannot be opened as a folder, so it becomes
// ".".
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Keeps the copy in the target's own folder, so the later rename stays within one file system and
// one folder sync covers both names.
std::filesystem::path Pending(const std::filesystem::path& target, const std::string& generation) {
    auto pending = target;
    pending += ".pending-" + generation;
    return pending;
}

// A generation or a file name in a record is a plain token: it can only ever name an entry of
// the data folder itself.
bool IsToken(std::string_view text, std::size_t maxSize, std::string_view extra) {
    return !text.empty() && text.size() <= maxSize && text.front() != '.' &&
           std::ranges::all_of(text, [extra](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || extra.find(c) != std::string_view::npos;
           });
}
bool IsGeneration(std::string_view text) { return IsToken(text, 64, ""); }
bool IsFileName(std::string_view text) { return IsToken(text, 100, "._") && text.find("..") == std::string_view::npos; }

constexpr std::string_view kPendingMark = ".pending-";

// "<target>.pending-<generation>": the target and the generation, when the name is one of ours.
std::optional<std::pair<std::string, std::string>> SplitPending(const std::string& name) {
    const auto mark = name.rfind(kPendingMark);
    if (mark == std::string::npos) return std::nullopt;
    return std::pair{name.substr(0, mark), name.substr(mark + kPendingMark.size())};
}

// A pending file kept aside is no longer one.
bool IsPendingName(const std::string& name) {
    return name.find(kPendingMark) != std::string::npos && name.find(".corrupt-") == std::string::npos;
}

// A target that is a folder or anything but a file could not be renamed over after the commit
// point; it is refused before it.
std::optional<std::string> CheckTarget(const std::filesystem::path& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? std::nullopt : std::optional(Failure("cannot examine", target));
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return std::nullopt;
    errno = EISDIR;
    return "cannot replace " + Printable(target.string()) + ": it is not a file";
}

struct Record {
    std::string generation;
    std::vector<std::pair<std::string, bool>> files;  // name in the folder, whether it is removed
};

// A record as CommitFiles writes it, or none: anything else in the file is damage, never an
// instruction.
std::optional<Record> ParseRecord(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto generation = json.find("generation");
    const auto files = json.find("files");
    if (generation == json.end() || !generation->is_string() || !IsGeneration(generation->get_ref<const std::string&>()) ||
        files == json.end() || !files->is_array()) {
        return std::nullopt;
    }
    Record record{generation->get<std::string>(), {}};
    for (const auto& file : *files) {
        if (!file.is_object()) return std::nullopt;
        const auto name = file.find("name");
        const auto remove = file.find("remove");
        if (name == file.end() || !name->is_string() || !IsFileName(name->get_ref<const std::string&>())) return std::nullopt;
        if (remove != file.end() && !remove->is_boolean()) return std::nullopt;
        record.files.emplace_back(name->get<std::string>(), remove != file.end() && remove->get<bool>());
    }
    return record;
}

// Writes the shape ParseRecord expects; the two have to change together. Only file names are
// stored, so the record still applies if the folder is reached by another path.
std::string RecordText(const std::string& generation, const std::vector<FileChange>& changes) {
    nlohmann::json files = nlohmann::json::array();
    for (const auto& change : changes) {
        files.push_back({{"name", change.path.filename().string()}, {"remove", !change.contents.has_value()}});
    }
    return nlohmann::json{{"generation", generation}, {"files", files}}.dump() + "\n";
}

// Puts every file a committed record names in place. Safe to repeat: a file already renamed has
// no pending copy left.
std::optional<std::string> Apply(const std::filesystem::path& folder, const Record& record, Steps& step) {
    for (const auto& [name, remove] : record.files) {
        const auto target = folder / name;
        if (remove) {
            step("unlink");
            // A file already gone is the wanted result, and is what a repeated run finds.
            if (::unlink(target.c_str()) != 0 && errno != ENOENT) return Failure("cannot remove", target);
            continue;
        }
        const auto pending = Pending(target, record.generation);
        step("rename");
        if (::rename(pending.c_str(), target.c_str()) != 0 && errno != ENOENT) return Failure("cannot replace", target);
    }
    return SyncFolder(folder, step);
}

// Our entries in the folder: pending files and the temporary record, whatever kind they are.
std::vector<std::filesystem::path> Leftovers(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsPendingName(name) || name == std::string(kCommitRecordName) + ".tmp") leftovers.push_back(entry.path());
    }
    return leftovers;
}

bool IsRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file is removed; anything else there (a folder, a FIFO, a link) was put by another hand and
// goes aside, named in the returned words.
std::string Clear(const std::filesystem::path& path) {
    if (IsRegularFile(path)) {
        ::unlink(path.c_str());
        return {};
    }
    return "; " + Printable(path.filename().string()) + " is no file of ours: " + KeepAside(path);
}

std::map<std::string, std::function<bool(std::string_view)>, std::less<>>& Checks() {
    static std::map<std::string, std::function<bool(std::string_view)>, std::less<>> checks;
    return checks;
}

// Why a pending file may not replace its target, or none: it must be a regular file of ours
// that holds what its target must hold.
std::optional<std::string> PendingRefusal(const std::filesystem::path& pending, const std::string& name) {
    const DataFileRead read = ReadDataFile(pending, kMaxCommittedBytes);
    if (read.status == DataFileRead::Status::Missing) return std::nullopt;  // already in place
    if (read.status != DataFileRead::Status::Read) return Printable(pending.filename().string()) + " " + read.reason;
    const auto check = Checks().find(name);
    if (check != Checks().end() && !check->second(read.bytes)) return Printable(pending.filename().string()) + " is damaged";
    return std::nullopt;
}

std::optional<std::string> RecordRefusal(const std::filesystem::path& folder, const Record& record) {
    for (const auto& [name, remove] : record.files) {
        if (remove) continue;
        if (auto refusal = PendingRefusal(Pending(folder / name, record.generation), name)) return refusal;
    }
    return std::nullopt;
}

// The save a damaged record was the commit point of, read from the pending files it left: all
// of one generation, each sound. Removals cannot be read back; they are lost with the record.
std::optional<Record> RecordFromPendingFiles(const std::filesystem::path& folder) {
    Record record;
    for (const auto& path : Leftovers(folder)) {
        const auto split = SplitPending(path.filename().string());
        if (!split) continue;
        const auto& [name, generation] = *split;
        if (!IsFileName(name) || !IsGeneration(generation)) return std::nullopt;
        if (!record.generation.empty() && generation != record.generation) return std::nullopt;
        record.generation = generation;
        record.files.emplace_back(name, false);
    }
    if (record.files.empty() || RecordRefusal(folder, record)) return std::nullopt;
    return record;
}

void Recover(const std::filesystem::path& folder) {
    const auto recordPath = folder / kCommitRecordName;
    const std::string where = " in " + Printable(folder.string());
    const DataFileRead read = ReadDataFile(recordPath, kMaxRecordBytes);
    Steps step;
    if (read.status == DataFileRead::Status::Missing) {
        // No commit point: whatever a save left is undone.
        const auto leftovers = Leftovers(folder);
        std::string odd;
        for (const auto& path : leftovers) odd += Clear(path);
        if (leftovers.empty()) return;
        Log::Warning("undid a save that was interrupted" + where + odd);
        SyncFolder(folder, step);
        return;
    }

    // The record is the commit point: when it cannot be read, its sound pending files are the
    // save it made.
    std::optional<Record> record = read.status == DataFileRead::Status::Read ? ParseRecord(read.bytes) : std::nullopt;
    std::string problem;
    if (!record) {
        problem = read.status == DataFileRead::Status::Read ? "is damaged" : read.reason;
        record = RecordFromPendingFiles(folder);
    } else if (auto refusal = RecordRefusal(folder, *record)) {
        problem = "names a save that is unsound (" + *refusal + ")";
        record.reset();
    }
    if (!problem.empty()) {
        std::string line = Printable(recordPath.string()) + " " + problem + "; " + KeepAside(recordPath);
        line += record ? "; the save's files that check out are put in place" : "; the files stay as they were";
        if (!record) {
            for (const auto& path : Leftovers(folder)) line += "; " + Printable(path.filename().string()) + ": " + KeepAside(path);
        }
        Log::Warning(line);
        if (!record) {
            SyncFolder(folder, step);
            return;
        }
    }
    if (auto error = Apply(folder, *record, step)) {
        Log::Error("cannot finish the interrupted save" + where + ": " + *error);
        return;  // the record stays for the next try; its pending files with it
    }
    ::unlink(recordPath.c_str());
    for (const auto& path : Leftovers(folder)) Clear(path);
    SyncFolder(folder, step);
    if (problem.empty()) Log::Warning("finished a save that was interrupted" + where);
}

std::string NewGeneration() {
    // Unique enough: a stale pending file from an earlier commit can never carry the same name.
    static unsigned counter = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + "-" +
           std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

std::optional<std::string> CommitInFolder(const std::vector<FileChange>& changes) {
    const auto folder = FolderOf(changes.front().path);
    for (const auto& change : changes) {
        if (FolderOf(change.path) != folder) return "cannot commit files of two folders together";
        if (auto error = CheckTarget(change.path)) return error;
    }
    // A record left by a commit whose clean-up failed is finished first, so it can never be
    // mistaken for this one.
    RecoverCommit(folder);

    Steps step;
    const std::string generation = NewGeneration();
    const auto record = folder / kCommitRecordName;
    auto recordTemporary = record;
    recordTemporary += ".tmp";
    auto undo = [&](std::optional<std::string> error) {
        for (const auto& change : changes) ::unlink(Pending(change.path, generation).c_str());
        ::unlink(recordTemporary.c_str());
        return error;
    };

    for (const auto& change : changes) {
        if (!change.contents) continue;
        if (auto error = WriteSynced(Pending(change.path, generation), *change.contents, step)) return undo(error);
    }
    if (auto error = WriteSynced(recordTemporary, RecordText(generation, changes), step)) return undo(error);
    if (auto error = SyncFolder(folder, step)) return undo(error);
    step("rename record");
    if (::rename(recordTemporary.c_str(), record.c_str()) != 0) return undo(Failure("cannot commit", record));

    // Committed: from here on the next start rolls forward whatever is left undone.
    if (auto error = SyncFolder(folder, step)) return error;
    std::vector<std::pair<std::string, bool>> files;
    for (const auto& change : changes) files.emplace_back(change.path.filename().string(), !change.contents);
    if (auto error = Apply(folder, Record{generation, files}, step)) return error;
    step("unlink record");
    if (::unlink(record.c_str()) != 0) return Failure("cannot remove", record);
    return SyncFolder(folder, step);
}

}  // namespace

std::optional<std::string> CommitFiles(const std::vector<FileChange>& allChanges) {
    // A file that could not be read or moved aside keeps the player's bytes for the next start.
    std::vector<FileChange> changes;
    std::ranges::copy_if(allChanges, std::back_inserter(changes), [](const FileChange& change) { return !IsKeptUntouched(change.path); });
    if (changes.empty()) return std::nullopt;
    auto error = CommitInFolder(changes);
    // Whatever reached the folder, the commit or its clean-up, is kept wherever the platform keeps it.
    PersistStorage();
    return error;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    return CommitFiles({{path, std::string(contents)}});
}

void RecoverCommit(const std::filesystem::path& folder) {
    try {
        Recover(folder);
    } catch (const std::exception& error) {
        Log::Error("cannot look at the last save in " + Printable(folder.string()) + " (" + Printable(error.what()) +
                   "); starting from the files as they are");
    }
    // Whatever recovery finished or undid is kept wherever the platform keeps the folder.
    PersistStorage();
}

void SetCommittedFileCheck(std::string name, std::function<bool(std::string_view bytes)> check) {
    Checks().insert_or_assign(std::move(name), std::move(check));
}

void SetCommitStepHook(std::function<void(int, std::string_view)> hook) { stepHook = std::move(hook); }

}  // namespace engine
