/*
 * Joins the level, its serializer and the generic saver under one file name. Saving either writes
 * the file directly or returns a change for the caller to commit; loading passes the file through
 * a rule check and gives the result to the registered level. The level, and for the game's own
 * rules the settings and presets too, must be in place before loading.
 */
#include "game/board/SaveController.h"

#include "game/board/Level.h"
#include "game/board/LevelDataSerializer.h"
#include "game/save/LevelDataFormat.h"
#include "game/shared/Constants.h"
#include "game/cubes/CubePresets.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"

#include <cstdint>
#include <span>
#include <string>

namespace Korvane {

void SaveController::Awake() { Controllers::Save = this; }

engine::FileChange SaveController::LevelFile(const Level& level) const {
    return levelSaver.Change(LevelDataSerializer::Serialize(level), Constants::LEVEL_SAVE_FILE);
}

engine::FileChange SaveController::LevelFileRemoval() const { return levelSaver.Removal(Constants::LEVEL_SAVE_FILE); }

std::optional<std::string> SaveController::SaveLevel(const Level& level) {
    return levelSaver.Save(LevelDataSerializer::Serialize(level), Constants::LEVEL_SAVE_FILE);
}

SavedBoardRules SaveController::Rules(const GameSettings& settings, const CubePresets& presets) {
    SavedBoardRules rules{.maxCubes = settings.maxSavedCubes, .numbers = {}};
    // A number without a preset is left out of the rules' list, so removing a preset also changes
    // what an older save is checked against.
    for (const auto& preset : presets.presets) rules.numbers.push_back(preset.number);
    return rules;
}

void SaveController::LoadLevel() { LoadLevel(Rules(*Data::GameSettings, *Data::CubePresets)); }

void SaveController::LoadLevel(const SavedBoardRules& rules) {
    // The rules are captured by reference, so they must live until the load is done.
    const auto check = [&rules](const LevelData& board) { return CheckSavedBoard(board, rules); };
    Controllers::Level->LoadLevel(levelSaver.Load(Constants::LEVEL_SAVE_FILE, check));
}

void SaveController::CheckBoardFilesOnRecovery() {
    // The check is registered under the file constant without its first character, so the two
    // names must keep differing by just that.
    engine::SetCommittedFileCheck(std::string(Constants::LEVEL_SAVE_FILE).substr(1), [](std::string_view bytes) {
        const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // This asks only whether the bytes decode; the board rules are applied later, in
        // LoadLevel.
        return DecodeLevelData(data, nullptr).has_value();
    });
}

bool SaveController::HasLevelSave() const { return levelSaver.HasSaveFile(Constants::LEVEL_SAVE_FILE); }

std::optional<std::string> SaveController::DeleteLevelSave() { return levelSaver.DeleteSaveFile(Constants::LEVEL_SAVE_FILE); }

}  // namespace Korvane
