#include "game/board/SaveController.h"

#include "game/board/Level.h"
#include "game/board/LevelDataSerializer.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"

namespace Korvane {

void SaveController::Awake() { Controllers::Save = this; }

std::optional<std::string> SaveController::SaveLevel(const Level& level) {
    return levelSaver.Save(LevelDataSerializer::Serialize(level), Constants::LEVEL_SAVE_FILE);
}

void SaveController::LoadLevel() { Controllers::Level->LoadLevel(levelSaver.Load(Constants::LEVEL_SAVE_FILE)); }

bool SaveController::HasLevelSave() const { return levelSaver.HasSaveFile(Constants::LEVEL_SAVE_FILE); }

void SaveController::DeleteLevelSave() { levelSaver.DeleteSaveFile(Constants::LEVEL_SAVE_FILE); }

}  // namespace Korvane
