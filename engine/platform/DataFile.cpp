/*
 * Reads one data file into memory with a size limit and moves damaged ones out of the way under a
 * dated name. ReadDataFile retries ReadOnce, which opens the path and hands the descriptor to
 * ReadOpen; the outcome travels as a status with a reason, not as an exception for lack of memory.
 * KeepAside picks a name that sorts after the existing copies, renames, then prunes old copies. If
 * the rename fails, the path joins the in-memory list that IsKeptUntouched answers from.
 */
#include "engine/platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Reasons are written to follow the file's path in a log line, as in "prefs.json is a folder".
DataFileRead Refused(std::string reason) { return {DataFileRead::Status::Refused, {}, std::move(reason)}; }
DataFileRead Unreadable(std::string reason) { return {DataFileRead::Status::Unreadable, {}, std::move(reason)}; }

// Counts the first attempt too, so a failing read is repeated at most twice.
constexpr int kReadTries = 3;

std::string faultyName;
int faultError = 0;
// Paths in lexically normal form; entries are only ever added, so a path stays listed until the
// process ends.
std::vector<std::filesystem::path> untouched;

// Closes the descriptor on every way out.
struct Descriptor {
    // Negative when the open failed; there is then nothing to close.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

DataFileRead ReadOpen(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Unreadable(std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refused("is " + KindOf(info.st_mode));
    // Refusing by the reported size first avoids allocating and reading for a file already known
    // to be too big. Exactly maxBytes is still accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Refused("is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                       " a data file may have");
    }
    DataFileRead read{DataFileRead::Status::Read, {}, {}};
    // The size may change under us: read one byte past the limit to notice a file that grew.
    read.bytes.resize(maxBytes + 1);
    std::size_t filled = 0;
    for (;;) {
        // The space left is never zero here: the buffer has maxBytes + 1 bytes, and filling the
        // last one makes the check below return. A zero-length read would otherwise look like the
        // end of the file.
        const ssize_t got = ::read(fd, read.bytes.data() + filled, read.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Unreadable(std::string("cannot be read: ") + std::strerror(errno));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) return Refused("grew past the " + std::to_string(maxBytes) + " bytes a data file may have");
    }
    read.bytes.resize(filled);
    // The buffer was sized for the limit, so a small file would otherwise hold on to that much
    // memory.
    read.bytes.shrink_to_fit();
    return read;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    // Fixed width with the largest unit first, as in "20300131T235959Z", so comparing stamps as
    // text compares them by time.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Orders copies by time: the stamp, then the count added to copies made in the same second.
std::pair<std::string, long> Age(const std::string& name, std::size_t prefixSize) {
    const std::string rest = name.substr(prefixSize);
    const auto dash = rest.find('-');
    if (dash == std::string::npos) return {rest, 0};
    // The count is compared as a number: "-10" sorts after "-9", which plain text order would
    // reverse.
    return {rest.substr(0, dash), std::strtol(rest.c_str() + dash + 1, nullptr, 10)};
}

// The kept-aside copies of one file, oldest first.
std::vector<std::filesystem::path> CopiesByAge(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    std::vector<std::filesystem::path> copies;
    // With the error code, a folder that can't be opened gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    std::ranges::sort(copies, {}, [&](const std::filesystem::path& copy) {
        return Age(copy.filename().string(), prefix.size());
    });
    return copies;
}

// A name newer than every copy there is, even of a file kept aside in the same second.
std::string NewestName(const std::vector<std::filesystem::path>& copies, const std::string& prefix) {
    const std::string stamp = UtcStamp();
    if (copies.empty()) return prefix + stamp;
    const auto [newestStamp, count] = Age(copies.back().filename().string(), prefix.size());
    if (newestStamp < stamp) return prefix + stamp;
    // Reached when the newest copy has this second's stamp or a later one, as after the clock was
    // set back. Reusing its stamp keeps the new name last: after "20300131T235959Z" comes
    // "20300131T235959Z-1", then "-2".
    return prefix + newestStamp + "-" + std::to_string(count + 1);
}

DataFileRead ReadOnce(const std::filesystem::path& path, std::size_t maxBytes) {
    if (faultError != 0 && path.filename() == faultyName) return Unreadable(std::string("cannot be read: ") + std::strerror(faultError));
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        // The default result has status Missing, so an absent file is no error.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        if (errno == ELOOP) return Refused("is a symbolic link");
        return Unreadable(std::string("cannot be opened: ") + std::strerror(errno));
    }
    try {
        return ReadOpen(file.fd, maxBytes);
    } catch (const std::bad_alloc&) {
        return Refused("does not fit in memory");
    }
}

}  // namespace

DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes) {
    DataFileRead read = ReadOnce(path, maxBytes);
    // Only Unreadable is tried again; Missing and Refused are final at once.
    for (int tries = 1; read.status == DataFileRead::Status::Unreadable && tries < kReadTries; ++tries) {
        read = ReadOnce(path, maxBytes);
    }
    return read;
}

void SetReadFault(std::string fileName, int error) {
    faultyName = std::move(fileName);
    faultError = error;
}

void KeepUntouched(const std::filesystem::path& path) {
    if (!IsKeptUntouched(path)) untouched.push_back(path.lexically_normal());
}

bool IsKeptUntouched(const std::filesystem::path& path) {
    // Compares text without asking the disk: "data/./prefs.json" matches "data/prefs.json", but a
    // relative path doesn't match its absolute form.
    return std::ranges::find(untouched, path.lexically_normal()) != untouched.end();
}

std::string KeepAside(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = path.filename().string() + ".corrupt-";
    const auto aside = folder / NewestName(CopiesByAge(folder, prefix), prefix);
    std::error_code error;
    // The target is in the same folder, so the entry itself is moved, whatever its kind, and its
    // contents are not copied.
    std::filesystem::rename(path, aside, error);
    if (error) {
        KeepUntouched(path);
        return "could not move it aside (" + error.message() + "): it is left as it is and not saved over";
    }
    // The oldest copy may be the last one from before the fault began.
    const auto copies = CopiesByAge(folder, prefix);
    // Index 0, the oldest, is skipped, and the last kKeptCorruptCopies stay. With five copies only
    // index 1 goes, leaving 0, 2, 3 and 4. A copy may be a folder, hence remove_all.
    for (std::size_t i = 1; i + kKeptCorruptCopies < copies.size(); ++i) std::filesystem::remove_all(copies[i], error);
    return "kept aside as " + aside.filename().string();
}

}  // namespace engine
