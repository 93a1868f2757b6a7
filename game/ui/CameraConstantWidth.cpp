/*
 * Adjusts a camera's orthographic size or field of view to the current aspect ratio. Start records
 * the designed values, and ApplySize works from those rather than from the camera's current ones,
 * so running it every frame does not drift.
 */
#include "game/ui/CameraConstantWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace GameHelpers {

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    const float hFovInRads = hFovInDeg * 0.017453292f;
    return 2.0f * std::atan(std::tan(hFovInRads * 0.5f) / aspectRatio) * 57.29578f;
}

void CameraConstantWidth::Start() {
    componentCamera = gameObject().GetComponent<engine::Camera>();
    if (!componentCamera) return;
    initialSize = componentCamera->orthographicSize();
    targetAspect = DefaultResolution.x / DefaultResolution.y;
    initialFov = componentCamera->fieldOfView();
    // The formula undoes itself when given the inverse aspect, so this call yields the horizontal
    // angle from the vertical one.
    horizontalFov = CalcVerticalFov(initialFov, 1.0f / targetAspect);
    ApplySize();
}

void CameraConstantWidth::Update() {
    if (IsUpdateSize) ApplySize();
}

void CameraConstantWidth::ApplySize() {
    if (!componentCamera) return;
    const float aspect = componentCamera->aspect();
    const float blend = FitWhole ? (aspect < targetAspect ? 0.0f : 1.0f) : std::clamp(WidthOrHeight, 0.0f, 1.0f);
    if (componentCamera->orthographic()) {
        // A designed size of 5 at 16:9 becomes 5 * 1.333 = 6.67 on a 4:3 screen at blend 0, and
        // stays 5 at blend 1.
        const float constantWidthSize = initialSize * (targetAspect / aspect);
        componentCamera->SetOrthographicSize(constantWidthSize + (initialSize - constantWidthSize) * blend);
    } else {
        const float constantWidthFov = CalcVerticalFov(horizontalFov, aspect);
        componentCamera->SetFieldOfView(constantWidthFov + (initialFov - constantWidthFov) * blend);
    }
}

}  // namespace GameHelpers
