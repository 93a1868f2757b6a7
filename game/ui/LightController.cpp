/*
 * Switches the light's shadows off in Awake when system memory is below the limit.
 */
#include "game/ui/LightController.h"

#include "engine/platform/SystemInfo.h"
#include "engine/render/Light.h"

namespace GameHelpers {

void LightController::Awake() {
    if (lightShadow && engine::SystemInfo::systemMemorySize() < kShadowMemoryMegabytes) lightShadow->shadows = false;
}

}  // namespace GameHelpers
