/*
 * Shows either the board or the mosaic and covers the change with a curtain. SwitchLocation starts
 * the Curtain routine, which fades to opaque, runs the callback that swaps the scene through
 * TurnOn and sets the pause, then fades back and announces the new location. A request made while
 * isSwitch is set is dropped, not queued.
 */
#include "game/mosaic/LocationController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {

void LocationController::Awake() {
    Controllers::Location = this;
    if (curtain) curtain->SetBlocksRaycasts(false);
}

void LocationController::Start() { TurnOnLocationMain(); }

void LocationController::TurnOnLocationMain() { TurnOn(false); }
void LocationController::TurnOnLocationMosaic() { TurnOn(true); }

void LocationController::TurnOn(bool mosaic) {
    if (mainCamera) mainCamera->gameObject().SetActive(!mosaic);
    if (mosaicCamera) mosaicCamera->gameObject().SetActive(mosaic);
    if (mainLight) mainLight->gameObject().SetActive(!mosaic);
    if (mosaicLight) mosaicLight->gameObject().SetActive(mosaic);
    if (gameMenu) gameMenu->SetActive(!mosaic);
    if (mosaicMenu) mosaicMenu->SetActive(mosaic);
    location = mosaic ? TypeLocation::Mosaic : TypeLocation::Main;
}

void LocationController::SwitchLocation(TypeLocation value) {
    if (isSwitch) return;
    Data::Session.boardInView = false;
    StopRoutine(routineCurtain);
    const bool mosaic = value == TypeLocation::Mosaic;
    routineCurtain = StartRoutine(Curtain(value, [this, mosaic] {
        TurnOn(mosaic);
        GameStateHolder::Current().Pause(mosaic);
    }));
}

// The callback is taken by value so that it lives in the routine across the waits.
engine::Routine LocationController::Curtain(TypeLocation value, std::function<void()> callback) {
    isSwitch = true;
    curtain->SetBlocksRaycasts(true);
    engine::Tweens::Kill(curtain.get());
    engine::Tweens::Fade(*curtain, 1.0f, durationCurtain);
    co_await engine::Wait(durationCurtain);

    callback();
    engine::Tweens::Kill(curtain.get());
    // At 0.4 seconds this fade runs for 1.6, yet input returns after 0.4; the first Kill above
    // stops what is left of it when another switch begins early.
    engine::Tweens::Fade(*curtain, 0.0f, durationCurtain * 4.0f);
    co_await engine::Wait(durationCurtain);

    isSwitch = false;
    curtain->SetBlocksRaycasts(false);
    Data::Session.boardInView = value == TypeLocation::Main;
    // Sent last, with isSwitch already false, so a handler may ask for another switch.
    Controllers::Events->OnSwitchLocation.Invoke(value);
}

}  // namespace Korvane
