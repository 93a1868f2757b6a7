#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Bytes read from a file, made safe to print in a one-line message: control characters, bytes
// that are not UTF-8, the C1 controls and the bidirectional overrides become \xNN (a backslash
// becomes \\), so nothing from a file can drive the terminal or fake a line. Past `limit`
// characters of output the rest is cut and "..." added.
std::string Printable(std::string_view bytes, std::size_t limit = 200);

}  // namespace engine
