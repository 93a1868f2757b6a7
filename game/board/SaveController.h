#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/AtomicFile.h"
#include "game/save/LevelData.h"
#include "game/save/LevelDataSaveFormat.h"
#include "game/save/SaveControllerAbstract.h"
#include "game/save/SavedBoardRules.h"

namespace Korvane {

class CubePresets;
class GameSettings;
class Level;

// Saves, restores, tests and deletes the board's save file for the game controller.
class SaveController : public engine::Behaviour {
public:
    SaveControllerAbstract<LevelData> levelSaver;

    // The board's file as it is to be committed, together with the preferences.
    engine::FileChange LevelFile(const Level& level) const;
    // Its removal, for committing together with the wiped preferences.
    engine::FileChange LevelFileRemoval() const;
    // Gives the reason when the file could not be written; the old save is then kept whole.
    [[nodiscard]] std::optional<std::string> SaveLevel(const Level& level);
    // Restores the saved board into the registered level. A file that is damaged or breaks the
    // rules gives an empty board; it is kept aside.
    void LoadLevel(const SavedBoardRules& rules);
    // The same with the game's own rules.
    void LoadLevel();
    // What a restored board may hold, by the designer's limit and the cube presets.
    static SavedBoardRules Rules(const GameSettings& settings, const CubePresets& presets);
    bool HasLevelSave() const;
    // Tells the start-up recovery what a board file must hold, so a damaged pending board never
    // replaces a sound one.
    static void CheckBoardFilesOnRecovery();
    // Gives the reason when the file could not be removed.
    [[nodiscard]] std::optional<std::string> DeleteLevelSave();

    void Awake() override;
};

}  // namespace Korvane
