#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/Installed.h"

namespace engine {

using AnalyticsValue = std::variant<int, float, std::string, bool>;
// Parameters keep the order they were given in.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
    std::string source;  // empty for the game's own reports; "social" for the social SDK stand-in
    double time = 0.0;   // unscaled game seconds when it was recorded
};

class MemoryAnalytics;

// The analytics service: events with a name and ordered parameters, stamped with the game time.
class Analytics : public Installed<Analytics, MemoryAnalytics> {
public:
    virtual ~Analytics() = default;
    void ReportEvent(std::string_view name, AnalyticsParams params) { Record({}, name, std::move(params)); }
    // Events of other platform services kept in the same log, tagged with their source.
    void Record(std::string_view source, std::string_view name, AnalyticsParams params);

protected:
    virtual void Write(const AnalyticsEvent& event) = 0;
};

// Appends one JSON line per event to a file ({"event": ..., "params": {...}, "t": ...}),
// flushed at once so a crash loses nothing already reported.
class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(const std::filesystem::path& file);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

protected:
    void Write(const AnalyticsEvent& event) override;

private:
    std::FILE* file_ = nullptr;
};

// Keeps every event, for tests.
class MemoryAnalytics final : public Analytics {
public:
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

protected:
    void Write(const AnalyticsEvent& event) override { events_.push_back(event); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
