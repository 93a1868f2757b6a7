#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/shared/TypeLocation.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Light;
}  // namespace engine

namespace Korvane {

// Switches between the board and the mosaic behind a curtain: the cameras, lights and menus
// swap and the board pauses while the screen is covered.
class LocationController : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> mosaicCamera;
    engine::Ref<engine::Light> mainLight;
    engine::Ref<engine::Light> mosaicLight;
    engine::Ref<engine::GameObject> gameMenu;
    engine::Ref<engine::GameObject> mosaicMenu;
    engine::Ref<engine::CanvasGroup> curtain;
    float durationCurtain = 0.4f;

    TypeLocation Location() const { return location; }
    bool IsSwitching() const { return isSwitch; }
    void SwitchLocation(TypeLocation value);

    void Awake() override;
    void Start() override;

private:
    void TurnOnLocationMain();
    void TurnOnLocationMosaic();
    void TurnOn(bool mosaic);
    engine::Routine Curtain(TypeLocation value, std::function<void()> callback);

    bool isSwitch = false;
    TypeLocation location = TypeLocation::Main;
    engine::RoutineHandle routineCurtain;
};

}  // namespace Korvane
