#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace GameHelpers {

// Keeps the width a camera was designed with visible on any screen shape (WidthOrHeight 0), or
// its height (1), or a blend of the two.
class CameraConstantWidth : public engine::Behaviour {
public:
    engine::Vector2 DefaultResolution{1920.0f, 1080.0f};
    float WidthOrHeight = 0.0f;
    bool IsUpdateSize = true;
    // Keeps the whole designed view on any shape instead: its width on narrower screens, its
    // height on wider ones (WidthOrHeight is then not read).
    bool FitWhole = false;

    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);
    void ApplySize();

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> componentCamera;
    float initialSize = 0.0f;
    float targetAspect = 0.0f;
    float initialFov = 0.0f;
    float horizontalFov = 120.0f;
};

}  // namespace GameHelpers
