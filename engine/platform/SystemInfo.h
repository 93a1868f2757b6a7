#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the game may ask about the machine it runs on.
class SystemInfo {
public:
    // Installed memory in megabytes (MemTotal of /proc/meminfo); 0 when unknown.
    static int systemMemorySize();
    // Tests pretend to run on a smaller or larger machine; none returns to the real value.
    static void OverrideSystemMemorySize(std::optional<int> megabytes);
    // Megabytes of the MemTotal line of a /proc/meminfo text; 0 when it has none.
    static int ParseMemTotal(std::string_view meminfo);

    static std::string deviceModel();      // the board's product name, else the machine type
    static std::string operatingSystem();  // e.g. "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))"
};

}  // namespace engine
