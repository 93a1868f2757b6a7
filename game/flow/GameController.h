#pragma once
#include <limits>
#include <optional>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {

class Level;

// Owns the game state; starts a game on the tutorial level or on the saved board, pauses and
// resumes the board, saves when the application leaves, and wipes all progress on request.
class GameController : public GameStateHolder {
public:
    engine::Template<Level> baseLevelTemplate;
    engine::Template<Level> tutorialLevelTemplate;
    engine::Ref<Korvane::Level> level;
    // Engine time at which Initiation started the current game.
    float gameStartTime = 0.0f;
    // Engine time at which the next autosave is due; none before Initiation starts a game.
    float nextSaveTime = std::numeric_limits<float>::infinity();

    // Starts a game: on the saved board when there is one and `restoreSavedBoard`, else on the
    // tutorial level.
    void Initiation(bool restoreSavedBoard = true);
    void CreateLevel(const engine::Template<Level>& levelTemplate);
    void Pause(bool value) override;
    void ResetGame();

    // Debug controls: they change how this session carries a caught cube, never the tuning. The
    // first two carry it kinematically, lifting it at the tuned speed or fast; the third steers it
    // by its physics instead.
    void Button1();
    void Button2();
    void Button3();
    void ButtonAddCubes();
    void NoSleep();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Carries the held cube kinematically, rising at `liftSpeed` (none: the tuned speed).
    void UseKinematicCarry(std::optional<float> liftSpeed);
    // Seconds since Initiation, truncated.
    int PlaySeconds() const;
    void SaveState();
    // Writes the board and every stored value in one commit, once saving is allowed.
    void SaveProgress();
    void OnUpdateRecordHandler();
    int recordAtLastSave = 0;
};

}  // namespace Korvane
