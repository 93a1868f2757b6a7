#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::string ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.params) {
        auto& param = params[key];  // looked up here: Clang 14 cannot capture a structured binding
        std::visit([&param](const auto& v) { param = v; }, value);
    }
    nlohmann::ordered_json line = {{"event", event.name}, {"params", std::move(params)}, {"t", event.time}};
    if (!event.source.empty()) line["source"] = event.source;
    // Text that is not UTF-8 is replaced rather than allowed to throw out of a report.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Opens the log for appending, only as a regular file of its own: a symbolic link could point
// the appends at any file the player can write, and a FIFO or device would block or swallow them.
std::FILE* OpenLog(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    std::string reason;
    struct stat info {};
    if (fd < 0) {
        reason = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
    } else if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
    } else if (std::FILE* log = ::fdopen(fd, "a")) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return log;
    } else {
        reason = std::strerror(errno);
    }
    if (fd >= 0) ::close(fd);
    Log::Warning("cannot open " + file.string() + ": " + reason + "; analytics are dropped");
    return nullptr;
}

}  // namespace

void Analytics::Record(std::string_view source, std::string_view name, AnalyticsParams params) {
    Write(AnalyticsEvent{std::string(name), std::move(params), std::string(source), Time::unscaledTimeAsDouble()});
}

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file) : file_(OpenLog(file)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (file_) std::fclose(file_);
}

void JsonLinesAnalytics::Write(const AnalyticsEvent& event) {
    if (!file_) return;
    const std::string line = ToJsonLine(event) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace engine
