/*
 * Handles the buttons that lead into and out of the mosaic, passing clicks on to
 * LocationController and MosaicController. The entry button also runs an endless scale pulse,
 * which lasts until it is clicked or disabled.
 */
#include "game/mosaic/MosaicButtons.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/shared/Controllers.h"
#include "game/mosaic/LocationController.h"
#include "game/mosaic/MosaicController.h"

namespace Korvane {

void ButtonMosaic::StartPulsation() {
    if (!root) return;
    // sizeEnd is an offset because the tween is relative: 0.2 swells a button of scale 1 to 1.2
    // and back, until StopPulsation kills it.
    engine::Tweens::Scale(*root, sizeEnd, duration).SetRelative().SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}

// The button rests at its own size again, so a later pulse never starts from a swollen one.
void ButtonMosaic::StopPulsation() {
    if (!root) return;
    engine::Tweens::Kill(*root);
    root->SetLocalScale(engine::Vector3{1.0f});
}

void ButtonMosaic::OnDisable() { StopPulsation(); }

void ButtonMosaic::ClickButton() {
    StopPulsation();
    Controllers::Location->SwitchLocation(TypeLocation::Mosaic);
}

// Leaving is refused during a slide or an installation, since both keep the controller blocked.
void ButtonExitMain::ClickButton() {
    if (!Controllers::MosaicController->IsBlocked()) Controllers::Location->SwitchLocation(TypeLocation::Main);
}

void ButtonInfo::ClickButton() {
    if (!Controllers::MosaicController->IsBlocked()) Controllers::MosaicController->ShowInformationAboutMosaic();
}

}  // namespace Korvane
