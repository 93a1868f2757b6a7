/*
 * Carries out one command on a save file: both verbs read the file and check its board against the
 * rules, and dump then prints it as JSON; the result is 0 on success and 1 otherwise.
 */
#include "game/save/SaveCommand.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Printable.h"
#include "game/save/LevelDataSaveFormat.h"

namespace Korvane {
namespace {

int Refuse(const std::filesystem::path& file, const std::string& reason) {
    // Printable is applied to the file name before it reaches the terminal.
    std::fprintf(stderr, "mosaic-cubes: %s %s\n", engine::Printable(file.string()).c_str(), reason.c_str());
    return 1;
}

}  // namespace

int SaveCommand(std::string_view verb, const std::filesystem::path& file, const SavedBoardRules& rules) {
    if (verb != "dump" && verb != "check") {
        std::fprintf(stderr, "mosaic-cubes: unknown save command \"%.*s\"\n", static_cast<int>(verb.size()), verb.data());
        return 1;
    }
    const auto check = [&rules](const LevelData& board) { return CheckSavedBoard(board, rules); };
    const auto reading = SaveControllerAbstract<LevelData>::Read(file, check);
    if (reading.refusal) return Refuse(file, *reading.refusal);
    // Neither a refusal nor data means there was no file.
    if (!reading.data) return Refuse(file, "does not exist");
    if (verb == "dump") std::printf("%s\n", LevelDataToJson(*reading.data).dump(2).c_str());
    return 0;
}

}  // namespace Korvane
