#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// What reading one of the game's own data files gave.
struct DataFileRead {
    // Refused: the entry is no data file of ours (damage). Unreadable: it may well be, but the
    // disk would not give its bytes: it must be neither replaced nor moved.
    enum class Status { Read, Missing, Refused, Unreadable };
    Status status = Status::Missing;
    std::string bytes;   // Read: the whole file
    std::string reason;  // Refused, Unreadable: why, as a few words for a log line
};

// Reads a data file that a crash, a disk fault or a hostile hand may have left as anything: only
// a regular file of at most `maxBytes` is read. A symbolic link, a folder, a FIFO or a device is
// refused without waiting on it, and so is a file that does not fit in memory. A read error is
// tried again a few times before the file is called unreadable.
DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes);

// Tests make reads of a file of this name fail with `error` (0: no more).
void SetReadFault(std::string fileName, int error);

// A file that could not be read or moved aside: no commit of this run replaces it, so the player's
// bytes are there for the next start. Says why once, in the line the caller writes.
void KeepUntouched(const std::filesystem::path& path);
bool IsKeptUntouched(const std::filesystem::path& path);

// Moves a damaged data file (whatever kind of entry it is) out of the way as
// "<name>.corrupt-<UTC time>", so nothing ever overwrites it, and keeps the oldest of those and
// the newest `kKeptCorruptCopies`: a fault that repeats at every start never deletes the last
// good copy. Gives the end of a log line: where it went, or why it could not (the file is then
// kept untouched).
std::string KeepAside(const std::filesystem::path& path);
inline constexpr int kKeptCorruptCopies = 3;

}  // namespace engine
