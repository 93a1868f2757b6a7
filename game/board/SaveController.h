#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/save/LevelData.h"
#include "game/save/LevelDataFormat.h"
#include "game/save/SaveControllerAbstract.h"

namespace Korvane {

class Level;

template <>
struct SaveFormat<LevelData> {
    static std::vector<std::uint8_t> Encode(const LevelData& data) { return EncodeLevelData(data); }
    static std::optional<LevelData> Decode(std::span<const std::uint8_t> bytes) { return DecodeLevelData(bytes); }
};

// Saves, restores, tests and deletes the board's save file for the game controller.
class SaveController : public engine::Behaviour {
public:
    SaveControllerAbstract<LevelData> levelSaver;

    // Gives the reason when the file could not be written; the old save is then kept whole.
    std::optional<std::string> SaveLevel(const Level& level);
    // Restores the saved board into the registered level; a damaged file gives an empty board.
    void LoadLevel();
    bool HasLevelSave() const;
    void DeleteLevelSave();

    void Awake() override;
};

}  // namespace Korvane
