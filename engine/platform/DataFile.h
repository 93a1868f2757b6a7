#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// What reading one of the game's own data files gave.
struct DataFileRead {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string bytes;   // Read: the whole file
    std::string reason;  // Refused: why, as a few words for a log line
};

// Reads a data file that a crash, a disk fault or a hostile hand may have left as anything: only
// a regular file of at most `maxBytes` is read. A symbolic link, a folder, a FIFO or a device is
// refused without waiting on it, and so is a file that cannot be read or does not fit in memory.
DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes);

// Moves a damaged data file (whatever kind of entry it is) out of the way as
// "<name>.corrupt-<UTC time>", so nothing ever overwrites it, and keeps only the newest
// `kKeptCorruptCopies` of those. Gives the end of a log line: where it went, or why it could not.
std::string KeepAside(const std::filesystem::path& path);
inline constexpr int kKeptCorruptCopies = 3;

}  // namespace engine
