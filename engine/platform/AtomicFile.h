#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The new state of one file: its whole contents, or none to remove it.
struct FileChange {
    std::filesystem::path path;
    std::optional<std::string> contents;
};

// Commits changes to several files of one folder as one: whatever instant a crash comes at, the
// next start (after RecoverCommit) sees every file as it was before or every file as committed.
// Each new file is written beside its target as "<name>.pending-<generation>" and synced; then
// one small record, "commit.journal", naming the generation and the files is renamed into place
// (the commit point); then the files are renamed over their targets and the record is removed.
// Returns a one-line reason when the commit did not happen; the old files are then untouched.
[[nodiscard]] std::optional<std::string> CommitFiles(const std::vector<FileChange>& changes);

// The same for one file.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Run at start before any data file is read: a commit interrupted after its commit point is
// rolled forward, one interrupted before it is rolled back (its pending files are removed).
// Everything in the folder is taken as hostile: a record that is damaged or names anything but
// sound files of the folder itself, a pending file that is no regular file or fails its check,
// are kept aside, and the files in place stay. Logs one line when there was anything to do;
// never throws.
void RecoverCommit(const std::filesystem::path& folder);

// What a file of this name must hold: a pending file that fails the check never replaces it.
void SetCommittedFileCheck(std::string name, std::function<bool(std::string_view bytes)> check);

inline constexpr std::string_view kCommitRecordName = "commit.journal";

// Called before each system call of a commit that changes the disk, with its number counted from 1
// in this commit and the call's name. Tests put a crash here.
void SetCommitStepHook(std::function<void(int step, std::string_view call)> hook);

}  // namespace engine
