/*
 * Fills the static fields of Data that the game's other classes read, then launches the game.
 * Awake sets up what needs no other component: events, scene lookups, assets and settings. Start
 * does the part that depends on GameController having woken.
 */
#include "game/flow/DataLoader.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/cubes/CubePresets.h"
#include "game/economy/Inventory.h"
#include "game/flow/GameController.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/PlayerState.h"

namespace Korvane {
namespace {

// Cameras may not have been enabled yet while the scene wakes, so the tag is looked at as well.
engine::Camera* FindMainCamera(const engine::Scene& scene) {
    if (engine::Camera* camera = engine::Camera::main()) return camera;
    const engine::GameObject* tagged = scene.FindWithTag("MainCamera");
    // With no active camera and no tagged object the result is null, so Data::Camera can be empty
    // after Awake.
    return tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void DataLoader::LoadAssets() {
    // Require throws on failure, so fields assigned before the failing line keep their new assets
    // and later ones stay as they were.
    Data::GameSettings = engine::Resources::Require<GameSettings>("GameSettings");
    Data::BoardLayout = engine::Resources::Require<BoardLayout>("BoardLayout");
    Data::PlayerState = engine::Resources::Require<PlayerState>("PlayerState");
    Data::CubePresets = engine::Resources::Require<CubePresets>("CubePresets");
    Data::QueueEmissionCubes = engine::Resources::Require<QueueEmissionCubes>("CubeSets/QueueEmissionCubes");
    Data::Inventory = engine::Resources::Require<Inventory>("Inventory");
}

void DataLoader::Awake() {
    Controllers::Events = std::make_shared<EventController>();

    const engine::Scene& scene = gameObject().scene();
    Data::Camera = FindMainCamera(scene);
    engine::GameObject* runtime = scene.Find("Runtime");
    Data::Runtime = runtime ? &runtime->transform() : nullptr;

    LoadAssets();
    Data::CubePresets->SetupAmountSteps();
    Data::UserSettings.Load();
    // Static fields outlive the scene, so what the debug buttons chose, such as catchedMoveYSpeed,
    // is cleared here.
    Data::Session = {};
    // Damaged preferences are no first start: the player has played here before.
    Data::IsFirstStart = UserSettings::IsFirstStart() && !engine::Prefs::OpenedDamaged();
    engine::Log::Info(std::string("IsFirstStart = ") + (Data::IsFirstStart ? "True" : "False"));
}

// Controllers::Game is set in GameController::Awake, which is why the game is started here and not
// in Awake. The inventory is loaded before Initiation, which takes the current record from it as
// the last saved one.
void DataLoader::Start() {
    Data::PlayerState->Load();
    Data::Inventory->Load();
    Data::QueueEmissionCubes->Load();
    Data::Inventory->Statistics.IncreaseCounter(TypesCounters::CounterSessions, 1);
    Controllers::Game->Initiation();
}

}  // namespace Korvane
