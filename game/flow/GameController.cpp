#include "game/flow/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/Level.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/board/SaveController.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/mosaic/MosaicController.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/UIStatusBarMenu.h"

namespace Korvane {

void GameController::Awake() {
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    Controllers::Game = this;
    current = this;
    SetGameState(TypeGameState::Load);
}

void GameController::Initiation() {
    SaveController& save = *Controllers::Save;
    // A save left behind while the preferences are empty is not trusted.
    if (Data::IsFirstStart && save.HasLevelSave()) {
        save.DeleteLevelSave();
        Data::IsFirstStart = false;
    }
    if (save.HasLevelSave()) {
        CreateLevel(baseLevelTemplate);
        Tutorial::instance->SetIsTutorial(false);
        save.LoadLevel();
    } else {
        CreateLevel(tutorialLevelTemplate);
        Tutorial::instance->SetIsTutorial(true);
    }
    Controllers::Level->Load();
    gameStartTime = engine::Time::time();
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
    SetGameState(TypeGameState::Load);
    SaveController& save = *Controllers::Save;
    if (save.HasLevelSave()) save.DeleteLevelSave();
    Controllers::Level->Reset();
    Tutorial::instance->Reset();
    Data::Inventory->ResetData();
    Data::QueueEmissionCubes->ResetData();
    Data::GameSettings->ResetData();
    Data::GameSettings->IsTutorial = true;
    if (Controllers::MosaicController) Controllers::MosaicController->ResetProgress();
    Initiation();
}

void GameController::Button1() { UseKinematicCarry(2.0f); }

void GameController::Button2() { UseKinematicCarry(7.5f); }

void GameController::Button3() { Data::GameSettings->alternativePhysics = true; }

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

void GameController::UseKinematicCarry(float liftSpeed) {
    GameSettings& settings = *Data::GameSettings;
    settings.alternativePhysics = false;
    settings.movingPosY = 3.5f;
    settings.catchedMoveYSpeed = liftSpeed;
    settings.catchedMoveXZSpeed = 12.0f;
}

int GameController::PlaySeconds() const { return static_cast<int>(engine::Time::time() - gameStartTime); }

void GameController::SaveState() {
    const int seconds = PlaySeconds();
    Statistics& statistics = Data::Inventory->Statistics;
    if (statistics.TimeLongestSession() < seconds) statistics.IncreaseCounter(TypesCounters::TimeSession, seconds);
    // Nothing is kept until the player has once made a cube big enough to count as a record.
    if (statistics.RecordBreakingCube() < Data::GameSettings->minCubeForRecord) return;

    engine::Log::Info("Saving game");
    if (auto error = Controllers::Save->SaveLevel(*Controllers::Level)) {
        engine::Log::Error("cannot save the board: " + *error);
        engine::Application::ReportSaveFailed();
        return;
    }
    Data::GameSettings->Save();
    Data::Inventory->Save();
    Data::QueueEmissionCubes->Save();
}

}  // namespace Korvane
