/*
 * Replaces or removes a group of files in one folder through a small journal. CommitFiles writes
 * pending copies and a record, syncs them, and renames the record into place; that rename decides
 * whether the group counts as saved. Apply then moves the copies over their targets, and it serves
 * both a running commit and RecoverCommit. Recovery finishes the work if a readable record exists
 * and otherwise deletes the pending copies. The order of writes, syncs and renames is what makes
 * this hold, so no step can be moved on its own.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace engine {
namespace {

// Shared by all commits in the process; while it is empty, steps are counted but nothing is
// called.
std::function<void(int, std::string_view)> stepHook;

// A record names a handful of files; anything larger is not one of ours.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

// Reads errno, so it must be called before any other call that could change it.
std::string Failure(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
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

// Returns nothing only once the bytes are synced and the descriptor closed. The name itself
// becomes durable only with a later SyncFolder, which the caller does once for all the files.
std::optional<std::string> WriteSynced(const std::filesystem::path& path, std::string_view contents, Steps& step) {
    step("open");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("cannot create", path);
    bool written = WriteAll(fd, contents, step);
    if (written) {
        step("fsync");
        written = ::fsync(fd) == 0;
    }
    // close may set errno itself, so the cause of a failed write or fsync is saved and put back
    // for the message. If only close failed, its own errno is reported.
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

bool IsPendingName(const std::string& name) { return name.find(".pending-") != std::string::npos; }

// A target that is a folder or anything but a file could not be renamed over after the commit
// point; it is refused before it.
std::optional<std::string> CheckTarget(const std::filesystem::path& target) {
    struct stat info {};
    // lstat looks at a link itself. A link is accepted because rename replaces the link and leaves
    // the file it points to alone. A missing target is simply a new file.
    if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? std::nullopt : std::optional(Failure("cannot examine", target));
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return std::nullopt;
    errno = EISDIR;
    return "cannot replace " + target.string() + ": it is not a file";
}

struct Record {
    std::string generation;
    std::vector<std::pair<std::string, bool>> files;  // name in the folder, whether it is removed
};

// Rejects the whole record if one entry is malformed, so a damaged record is never applied in
// part.
std::optional<Record> ParseRecord(const std::string& text) {
    // With exceptions off, text that does not parse gives a discarded value, which fails the
    // is_object test below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("generation") || !json["generation"].is_string() ||
        !json.contains("files") || !json["files"].is_array()) {
        return std::nullopt;
    }
    Record record{json["generation"].get<std::string>(), {}};
    for (const auto& file : json["files"]) {
        if (!file.is_object() || !file.contains("name") || !file["name"].is_string()) return std::nullopt;
        const std::string name = file["name"].get<std::string>();
        // Names are joined to the folder and then renamed over or unlinked, so a separator or a
        // dot name must not lead outside it.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
        record.files.emplace_back(name, file.value("remove", false));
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

// Call it only when no valid record is waiting, since it would delete the copies that record
// needs.
void RemoveLeftovers(const std::filesystem::path& folder, bool& found) {
    std::error_code error;
    // Paths are gathered first because deleting entries during the iteration leaves it unspecified
    // what the iterator still visits.
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool ours = IsPendingName(name) || name == std::string(kCommitRecordName) + ".tmp";
        if (ours && entry.is_regular_file(error)) leftovers.push_back(entry.path());
    }
    // remove stands on the left of the "or" so that it runs for every path, even once `found` is
    // true.
    for (const auto& path : leftovers) found = std::filesystem::remove(path, error) || found;
}

std::string NewGeneration() {
    // Unique enough: a stale pending file from an earlier commit can never carry the same name.
    static unsigned counter = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + "-" +
           std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

std::optional<std::string> CommitFiles(const std::vector<FileChange>& changes) {
    if (changes.empty()) return std::nullopt;
    const auto folder = FolderOf(changes.front().path);
    for (const auto& change : changes) {
        // Folders are compared as written: "saves/a" and "./saves/b" count as two folders. One
        // folder is required because one record and one folder sync cover the whole group.
        if (FolderOf(change.path) != folder) return "cannot commit files of two folders together";
        if (auto error = CheckTarget(change.path)) return error;
    }
    // A record left by a commit whose clean-up failed is finished first, so it can never be
    // mistaken for this one.
    RecoverCommit(folder);

    // With one non-empty file and no short writes, steps 1 to 4 write the copy, 5 to 8 the record,
    // 9 syncs the folder, 10 renames the record, and 11 to 15 sync, replace, sync, remove the
    // record and sync.
    Steps step;
    const std::string generation = NewGeneration();
    const auto record = folder / kCommitRecordName;
    auto recordTemporary = record;
    recordTemporary += ".tmp";
    // For failures before the commit point only. The message is already built when this runs, so
    // the unlinks cannot disturb it, and names that were never created are ignored.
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
    // The pending names must be on disk before the record can be, or a crash could leave a record
    // whose copies are missing.
    if (auto error = SyncFolder(folder, step)) return undo(error);
    step("rename record");
    if (::rename(recordTemporary.c_str(), record.c_str()) != 0) return undo(Failure("cannot commit", record));

    // Committed: from here on the next start rolls forward whatever is left undone.
    if (auto error = SyncFolder(folder, step)) return error;
    // Failures from here on skip `undo`: the record and the pending copies must stay for
    // RecoverCommit to finish. Entries keep the caller's order, so for a path listed twice the
    // last change wins.
    std::vector<std::pair<std::string, bool>> files;
    for (const auto& change : changes) files.emplace_back(change.path.filename().string(), !change.contents);
    if (auto error = Apply(folder, Record{generation, files}, step)) return error;
    step("unlink record");
    // Goes last, after Apply has synced the renames. Without the record, recovery would treat
    // copies not yet moved as leftovers and delete them.
    if (::unlink(record.c_str()) != 0) return Failure("cannot remove", record);
    return SyncFolder(folder, step);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    return CommitFiles({{path, std::string(contents)}});
}

// CommitFiles runs this too, so it must cope with a folder where nothing is pending; it then
// changes nothing and logs nothing.
void RecoverCommit(const std::filesystem::path& folder) {
    const auto recordPath = folder / kCommitRecordName;
    const DataFileRead read = ReadDataFile(recordPath, kMaxRecordBytes);
    bool found = false;
    if (read.status == DataFileRead::Status::Read) {
        Steps step;
        if (const auto record = ParseRecord(read.bytes)) {
            if (auto error = Apply(folder, *record, step)) {
                Log::Error("cannot finish the interrupted save in " + folder.string() + ": " + *error);
                return;  // the record stays for the next try; its pending files with it
            }
            std::error_code error;
            std::filesystem::remove(recordPath, error);
            Log::Warning("finished a save that was interrupted in " + folder.string());
        } else {
            // KeepAside moves the record while the log line is being built, so this call is more
            // than a message. The clean-up below then deletes the pending copies.
            Log::Warning(recordPath.string() + " is damaged; the save it names is undone; " + KeepAside(recordPath));
        }
        found = true;
    } else if (read.status == DataFileRead::Status::Refused) {
        Log::Warning(recordPath.string() + " " + read.reason + "; " + KeepAside(recordPath));
    }
    bool removed = false;
    RemoveLeftovers(folder, removed);
    // Leftovers without a readable record mean that the commit point was not reached or that the
    // record was unusable. `found` keeps this line from following one already logged for a record
    // that was read.
    if (removed && !found) Log::Warning("undid a save that was interrupted in " + folder.string());
    if (removed || found) {
        Steps step;
        SyncFolder(folder, step);
    }
}

void SetCommitStepHook(std::function<void(int, std::string_view)> hook) { stepHook = std::move(hook); }

}  // namespace engine
