#pragma once
#include <filesystem>
#include <string_view>

namespace Korvane {

// The "save" command line: "dump" prints the board of a save file as JSON on standard output,
// "check" only tells whether it is a valid board save. Either gives exit code 0 for a valid file;
// otherwise it writes one line with the reason to standard error and gives 1.
int SaveCommand(std::string_view verb, const std::filesystem::path& file);

}  // namespace Korvane
