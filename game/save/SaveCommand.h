#pragma once
#include <filesystem>
#include <string_view>

#include "game/save/SavedBoardRules.h"

namespace Korvane {

// The "save" command line: "dump" prints the board of a save file as JSON on standard output,
// "check" only tells whether it is a valid board save. A file is valid exactly when the game would
// restore it: read the same way and held to the same `rules`. Either gives exit code 0 for a valid
// file; otherwise it writes one line with the reason to standard error and gives 1.
int SaveCommand(std::string_view verb, const std::filesystem::path& file, const SavedBoardRules& rules);

}  // namespace Korvane
