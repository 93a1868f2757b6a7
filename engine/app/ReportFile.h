#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Where the run's report goes. It is opened before the run, so a path that cannot be written
// is refused before any play, and written once at the end.
class ReportFile {
public:
    // `path` "-" is standard output. Returns the file, or none with `error` set to one line.
    static std::unique_ptr<ReportFile> Open(const std::string& path, std::string& error);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Replaces whatever the file held with `text`. Returns the reason when it did not all arrive.
    std::optional<std::string> Write(const std::string& text) const;
    const std::string& path() const { return path_; }

private:
    ReportFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::string path_;
    int fd_;
};

}  // namespace engine
