#include "game/flow/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/Level.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/board/SaveController.h"
#include "game/cubes/CubesMovementSystem.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/mosaic/MosaicController.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/UIStatusBarMenu.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Korvane {
namespace {

// The second debug button's lift, fast enough to tell from the tuned one at a glance.
constexpr float kFastLiftSpeed = 7.5f;

}  // namespace

void GameController::Awake() {
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    Controllers::Game = this;
    current = this;
    SetGameState(TypeGameState::Load);
}

void GameController::Start() { Controllers::Events->OnUpdateRecord.Add(this, &GameController::OnUpdateRecordHandler); }

void GameController::OnDestroy() {
    if (Controllers::Events) Controllers::Events->OnUpdateRecord.Remove(this, &GameController::OnUpdateRecordHandler);
}

// A crash costs at most the last few seconds of play.
void GameController::Update() {
    if (gameState == TypeGameState::Load || engine::Time::time() < nextSaveTime) return;
    SaveProgress();
}

// A new record is kept once the merged cube has had time to land, so it is on the saved board.
void GameController::OnUpdateRecordHandler() {
    const bool gameStarted = std::isfinite(nextSaveTime);
    if (!gameStarted || Data::Inventory->Statistics.RecordBreakingCube() <= recordAtLastSave) return;
    nextSaveTime = std::min(nextSaveTime, engine::Time::time() + Data::GameSettings->saveAfterRecordSeconds);
}

void GameController::Initiation(bool restoreSavedBoard) {
    SaveController& save = *Controllers::Save;
    // A first start is a data folder with neither file: a board found beside missing or damaged
    // preferences is the player's and stays.
    if (Data::IsFirstStart && save.HasLevelSave()) {
        engine::Log::Warning("found a saved board without its settings: the board is kept, the settings take their defaults");
        Data::IsFirstStart = false;
    }
    if (restoreSavedBoard && save.HasLevelSave()) {
        CreateLevel(baseLevelTemplate);
        Tutorial::instance->SetIsTutorial(false);
        save.LoadLevel();
        const UserSettings& settings = Data::UserSettings;
        if (settings.TutorialStep != UserSettings::kNoTutorialStep) {
            Tutorial::instance->Resume(settings.TutorialStep, settings.TutorialMessages);
        }
        // Neither the restored cubes nor the refills fired in among them merge before the player's first move.
        if (Controllers::CubesMovementSystem) Controllers::CubesMovementSystem->mergeHold.Begin();
    } else {
        CreateLevel(tutorialLevelTemplate);
        Tutorial::instance->SetIsTutorial(true);
    }
    Controllers::Level->Load();
    gameStartTime = engine::Time::time();
    nextSaveTime = gameStartTime + Data::GameSettings->autosaveSeconds;
    recordAtLastSave = Data::Inventory->Statistics.RecordBreakingCube();
    SetGameState(TypeGameState::Run);
    Controllers::UIStatusBarMenu->UpdateCoinsInfo();
    Controllers::Events->OnUpdateRecord.Invoke();
}

void GameController::CreateLevel(const engine::Template<Level>& levelTemplate) {
    engine::Scene& scene = gameObject().scene();
    if (level) scene.Destroy(level->gameObject());
    level = scene.Instantiate(levelTemplate);
}

void GameController::Pause(bool value) {
    SetGameState(value ? TypeGameState::Pause : lastGameState);
    Controllers::Level->ToggleCubePhysics(!value);
}

void GameController::ResetGame() {
    // The wiped values and the removal of the board reach the disk in one commit, whatever the
    // parts save on their own, so a crash cannot leave the one without the other.
    engine::Prefs::Batch wipe;
    SetGameState(TypeGameState::Load);
    SaveController& save = *Controllers::Save;
    Controllers::Level->Reset();
    Tutorial::instance->Reset();
    Data::Inventory->ResetData();
    Data::QueueEmissionCubes->ResetData();
    Data::UserSettings.ResetData();
    Data::UserSettings.IsTutorial = true;
    if (Controllers::MosaicController) Controllers::MosaicController->ResetProgress();
    std::vector<engine::FileChange> removal;
    if (save.HasLevelSave()) removal.push_back(save.LevelFileRemoval());
    const bool wiped = wipe.Commit(removal);
    if (!wiped) {
        engine::Log::Warning("the reset could not be written: the old progress stays on disk until the next save");
        engine::Application::ReportSaveFailed();
    }
    // The player asked for a new game: a board file the failed commit left behind is not restored.
    Initiation(wiped);
    // The wiped store goes to disk now, not at quit: a crash must not bring the old progress back.
    if (!engine::Prefs::Save()) engine::Application::ReportSaveFailed();
}

void GameController::Button1() { UseKinematicCarry(std::nullopt); }

void GameController::Button2() { UseKinematicCarry(kFastLiftSpeed); }

void GameController::Button3() { Data::Session.alternativePhysics = true; }

void GameController::ButtonAddCubes() { StartRoutine(Controllers::Level->AddCubes()); }

void GameController::NoSleep() { engine::Application::SetSleepTimeout(engine::Application::kNeverSleep); }

void GameController::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}

void GameController::OnApplicationQuit() {
    SaveState();
    if (Tutorial::instance && Tutorial::instance->IsTutorial()) {
        AnalyticsController::Instance->ReportTutorialCompleted(false);
    }
    AnalyticsController::Instance->ReportSessionStatistics(PlaySeconds());
}

void GameController::UseKinematicCarry(std::optional<float> liftSpeed) {
    Data::Session.alternativePhysics = false;
    Data::Session.catchedMoveYSpeed = liftSpeed;
}

int GameController::PlaySeconds() const { return static_cast<int>(engine::Time::time() - gameStartTime); }

void GameController::SaveState() {
    const int seconds = PlaySeconds();
    Statistics& statistics = Data::Inventory->Statistics;
    if (statistics.TimeLongestSession() < seconds) statistics.IncreaseCounter(TypesCounters::TimeSession, seconds);
    SaveProgress();
}

void GameController::SaveProgress() {
    nextSaveTime = engine::Time::time() + Data::GameSettings->autosaveSeconds;
    const Statistics& statistics = Data::Inventory->Statistics;
    // Nothing is kept until the player has once made a cube big enough to count as a record.
    if (statistics.RecordBreakingCube() < Data::GameSettings->minCubeForRecord) return;

    engine::Log::Info("Saving game");
    if (Controllers::MosaicController) Controllers::MosaicController->KeepDroppedRewardCubes();
    const Tutorial* tutorial = Tutorial::instance.get();
    const bool midTutorial = tutorial && tutorial->IsTutorial();
    Data::UserSettings.TutorialStep = midTutorial ? tutorial->currentStep : UserSettings::kNoTutorialStep;
    Data::UserSettings.TutorialMessages = midTutorial ? tutorial->currentMessages : 0;
    Data::UserSettings.Save();
    Data::Inventory->Save();
    Data::QueueEmissionCubes->Save();
    // The board and the values beside it are one save: a crash keeps both old or both new.
    if (!engine::Prefs::SaveTogetherWith({Controllers::Save->LevelFile(*Controllers::Level)})) {
        engine::Application::ReportSaveFailed();
        return;
    }
    recordAtLastSave = statistics.RecordBreakingCube();
}

}  // namespace Korvane
