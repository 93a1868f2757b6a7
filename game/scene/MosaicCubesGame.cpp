#include "game/scene/MosaicCubesGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/economy/MultiplierController.h"
#include "game/flow/GameController.h"
#include "game/scene/GameScene.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/tutorial/Tutorial.h"

namespace Korvane {
namespace {

const char* StateName(TypeGameState state) {
    switch (state) {
        case TypeGameState::Load: return "Load";
        case TypeGameState::Run: return "Run";
        case TypeGameState::Pause: return "Pause";
    }
    return "?";
}

const char* CubeStateName(Cube3D::TypeState state) {
    switch (state) {
        case Cube3D::TypeState::Start: return "Start";
        case Cube3D::TypeState::Shot: return "Shot";
        case Cube3D::TypeState::Idle: return "Idle";
        case Cube3D::TypeState::Merger: return "Merger";
        case Cube3D::TypeState::Catched: return "Catched";
    }
    return "?";
}

nlohmann::json Board() {
    nlohmann::json board = nlohmann::json::array();
    if (!Controllers::Level) return board;
    for (const auto& ref : Controllers::Level->cubes()) {
        const Cube3D* cube = ref.get();
        if (!cube) continue;
        const engine::Vector3 p = cube->transform().position();
        board.push_back({{"number", cube->number}, {"state", CubeStateName(cube->state)}, {"x", p.x}, {"y", p.y}, {"z", p.z}});
    }
    return board;
}

}  // namespace

std::optional<std::filesystem::file_time_type> MosaicCubesGame::SaveFileTime() const {
    std::error_code ec;
    const auto path = engine::Application::persistentDataPath().string() + Constants::LEVEL_SAVE_FILE;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

void MosaicCubesGame::BuildScene(engine::Scene& scene, const engine::RunOptions& options) {
    saveTimeAtStart_ = SaveFileTime();
    if (options.bot) {
        engine::Input::SetBackend(&input_);
        bot_ = std::make_unique<Bot>(input_);
    }
    BuildGameScene(scene, options.debug);
}

void MosaicCubesGame::BeforeFrame(engine::Scene& scene) {
    if (!observerAttached_ && Controllers::Events) {
        observer_.Attach();
        observerAttached_ = true;
    }
    observer_.Observe(engine::Time::timeAsDouble());
    if (bot_) bot_->BeforeFrame(scene);
}

void MosaicCubesGame::AddToReport(engine::Scene&, nlohmann::json& report) {
    const auto& inventory = Data::Inventory;
    const auto& statistics = inventory->Statistics;
    report["score"] = Controllers::Level ? Controllers::Level->score() : 0;
    report["merges"] = statistics.MergesMade();
    report["record"] = statistics.RecordBreakingCube();
    report["coins"] = inventory->Coins;
    report["fire_number"] = inventory->FireNumber();
    report["sessions"] = statistics.CountSessions();
    report["multiplier"] = Controllers::Multiplier ? Controllers::Multiplier->Multiplier() : 0;
    report["game_state"] = Controllers::Game ? StateName(GameController::GameState()) : "none";
    report["tutorial"] = Tutorial::instance && Tutorial::instance->isTutorial;
    report["cubes_on_board"] = Controllers::Level ? Controllers::Level->cubes().size() : 0;
    report["board"] = Board();
    report["mosaic"] = nullptr;  // the mosaic location comes with a later part of the game
    const auto saveTime = SaveFileTime();
    report["saved"] = saveTime.has_value() && saveTime != saveTimeAtStart_;
    observer_.AddToReport(report);
    if (bot_) report["bot"] = {{"pairs_tried", bot_->pairsTried()}, {"drops", bot_->drops()}};
}

}  // namespace Korvane
