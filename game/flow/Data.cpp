/*
 * Prepares the shared game data in two steps. Awake creates the event holder, looks up the camera
 * and the runtime holder, loads the assets and reads the user settings. Start then loads the
 * stored progress, counts the session and hands over to GameController. Later steps use what
 * earlier ones set, so the order matters.
 */
#include "game/shared/Data.h"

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
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/PlayerState.h"

namespace Korvane {
namespace {

// Cameras may not have been enabled yet while the scene wakes, so the tag is looked at as well.
engine::Camera* FindMainCamera(const engine::Scene& scene) {
    if (engine::Camera* camera = engine::Camera::main()) return camera;
    const engine::GameObject* tagged = scene.FindWithTag("MainCamera");
    return tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void Data::LoadAssets() {
    // The types are written with Korvane:: because inside this class the plain name means the
    // member being assigned.
    GameSettings = engine::Resources::Require<Korvane::GameSettings>("GameSettings");
    PlayerState = engine::Resources::Require<Korvane::PlayerState>("PlayerState");
    CubePresets = engine::Resources::Require<Korvane::CubePresets>("CubePresets");
    QueueEmissionCubes = engine::Resources::Require<Korvane::QueueEmissionCubes>("CubeSets/QueueEmissionCubes");
    Inventory = engine::Resources::Require<Korvane::Inventory>("Inventory");
}

void Data::Awake() {
    // GameController::Start adds its handler to this holder, so it has to exist by then.
    Controllers::Events = std::make_shared<EventController>();

    const engine::Scene& scene = gameObject().scene();
    Camera = FindMainCamera(scene);
    engine::GameObject* runtime = scene.Find("Runtime");
    Runtime = runtime ? &runtime->transform() : nullptr;

    LoadAssets();
    // Works on the asset just loaded, so it cannot move above LoadAssets.
    CubePresets->SetupAmountSteps();
    UserSettings.Load();
    Session = {};
    // Damaged preferences are no first start: the player has played here before.
    IsFirstStart = Korvane::UserSettings::IsFirstStart() && !engine::Prefs::OpenedDamaged();
    engine::Log::Info(std::string("IsFirstStart = ") + (IsFirstStart ? "True" : "False"));
}

void Data::Start() {
    PlayerState->Load();
    Inventory->Load();
    QueueEmissionCubes->Load();
    Inventory->Statistics.IncreaseCounter(TypesCounters::CounterSessions, 1);
    // Initiation reads IsFirstStart and the record in Statistics, so the settings and the
    // inventory must be loaded by now.
    Controllers::Game->Initiation();
}

}  // namespace Korvane
