/*
 * Sends log lines to two independent places, standard error and a buffer in memory, each behind
 * its own switch. Both switches start off, and a line written then is dropped.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool enabled = false;
bool capturing = false;
std::string captured;

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "";
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (capturing) {
        captured.append(Prefix(level)).append(message).push_back('\n');
    }
    if (enabled) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

void Log::SetEnabled(bool on) { enabled = on; }
bool Log::Enabled() { return enabled; }
void Log::SetCapture(bool capture) { capturing = capture; }
const std::string& Log::Captured() { return captured; }
void Log::ClearCaptured() { captured.clear(); }

}  // namespace engine
