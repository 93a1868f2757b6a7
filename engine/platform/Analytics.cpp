#include "engine/platform/Analytics.h"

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

}  // namespace

void Analytics::Record(std::string_view source, std::string_view name, AnalyticsParams params) {
    Write(AnalyticsEvent{std::string(name), std::move(params), std::string(source), Time::unscaledTimeAsDouble()});
}

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "ae")) {
    if (!file_) Log::Warning("cannot open " + file.string() + ": " + std::strerror(errno) + "; analytics are dropped");
}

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
