#pragma once
#include <string>
#include <string_view>

namespace engine {

// The debug log. Goes to standard error (never standard output, which belongs to the report).
// Quiet by default in tests; the game turns it on at start-up.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Write(Level level, std::string_view message);
    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Every line written while capturing is also kept, so tests can check what was logged.
    static void SetCapture(bool capture);
    static const std::string& Captured();
    static void ClearCaptured();
};

}  // namespace engine
