#pragma once
// The location controller with the two cameras, the board's menu and the curtain it swaps.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/mosaic/LocationController.h"

namespace Korvane::testing {

inline LocationController& MakeLocationController(engine::Scene& scene) {
    auto& location = scene.CreateObject("LocationController").AddComponent<LocationController>();
    location.mainCamera = &scene.CreateObject("Main").AddComponent<engine::Camera>();
    location.mosaicCamera = &scene.CreateObject("Mosaic").AddComponent<engine::Camera>();
    location.gameMenu = scene.CreateObject("GameMenu");
    location.curtain = &scene.CreateObject("Curtain").AddComponent<engine::CanvasGroup>();
    location.curtain->SetAlpha(0.0f);
    return location;
}

}  // namespace Korvane::testing
