/*
 * Answers questions about the machine from Linux's text files and uname. Nothing is cached: each
 * query reads its source again, and a file that cannot be opened yields empty text, which leads to
 * the fallback value. The one piece of state is the memory override, which takes precedence over
 * the real size.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::optional<int> memoryOverride;

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n\"");
    // Text of nothing but blanks and quotes ends here, since substr would throw on npos.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\"");
    return text.substr(first, last - first + 1);
}

// The value of KEY= in an os-release text.
std::string OsReleaseValue(const std::string& osRelease, std::string_view key) {
    std::istringstream lines(osRelease);
    for (std::string line; std::getline(lines, line);) {
        // The '=' must follow the key directly, so a longer name that merely begins with the key
        // does not match.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == '=') {
            return Trimmed(line.substr(key.size() + 1));
        }
    }
    return {};
}

}  // namespace

// For "MemTotal:       16316412 kB" the number is 16316412 and the result 15933, as the division
// drops the fraction.
int SystemInfo::ParseMemTotal(std::string_view meminfo) {
    constexpr std::string_view kKey = "MemTotal:";
    const auto at = meminfo.find(kKey);
    if (at == std::string_view::npos) return 0;
    auto rest = meminfo.substr(at + kKey.size());
    // from_chars does not skip spaces itself. The min covers a text that ends after the key, where
    // npos would be too long a prefix.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    long long kilobytes = 0;
    // Stops at the first non-digit, and leaves kilobytes at 0 when there is no number.
    std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    return static_cast<int>(kilobytes / 1024);
}

int SystemInfo::systemMemorySize() {
    if (memoryOverride) return *memoryOverride;
    return ParseMemTotal(ReadFile("/proc/meminfo"));
}

void SystemInfo::OverrideSystemMemorySize(std::optional<int> megabytes) { memoryOverride = megabytes; }

std::string SystemInfo::deviceModel() {
    // A missing or blank product name falls through to the machine type from uname.
    if (auto product = Trimmed(ReadFile("/sys/class/dmi/id/product_name")); !product.empty()) return product;
    utsname names{};
    return ::uname(&names) == 0 ? names.machine : "unknown";
}

std::string SystemInfo::operatingSystem() {
    utsname names{};
    std::string system = ::uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "unknown";
    if (const auto pretty = OsReleaseValue(ReadFile("/etc/os-release"), "PRETTY_NAME"); !pretty.empty()) {
        system += " (" + pretty + ")";
    }
    return system;
}

}  // namespace engine
