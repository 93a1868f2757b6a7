#include "engine/app/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool IsStandardOutput(const std::string& path) { return path == "-"; }

}  // namespace

std::unique_ptr<ReportFile> ReportFile::Open(const std::string& path, std::string& error) {
    if (IsStandardOutput(path)) {
        // A descriptor of its own, taken now: with standard output closed, descriptor 1 would
        // later be whatever file the run opens next (the analytics log), and the report would
        // replace it.
        const int fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
        if (fd < 0) {
            error = "cannot write the report to standard output: " + std::string(std::strerror(errno));
            return nullptr;
        }
        return std::unique_ptr<ReportFile>(new ReportFile(path, fd));
    }
    // Not truncated yet: an old report stays whole until the new one is ready. Non-blocking, so
    // a FIFO with no reader is refused instead of hanging the start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot write report " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::unique_ptr<ReportFile>(new ReportFile(path, fd));
}

ReportFile::~ReportFile() { ::close(fd_); }

std::optional<std::string> ReportFile::Write(const std::string& text) const {
    auto failed = [this](int code) { return "cannot write report " + path_ + ": " + std::strerror(code); };
    struct stat info {};
    // Pipes and terminals cannot be truncated, so only regular files are. If fstat fails, info
    // stays zeroed and the file counts as not regular, here and at the fsync.
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd_, 0) != 0) return failed(errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so EIO stands in for the reason.
        if (n <= 0) return failed(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    if (S_ISREG(info.st_mode) && ::fsync(fd_) != 0) return failed(errno);
    return std::nullopt;
}

}  // namespace engine
