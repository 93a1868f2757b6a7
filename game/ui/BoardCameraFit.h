#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Korvane {

// Frames the board between the interface's top and bottom bands on any window: the camera keeps
// its direction, widens or narrows its view and slides along its up axis until the board's box
// fills the free band, so no cube ever passes under a panel of the HUD.
class BoardCameraFit : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::RectTransform>> topPanels;
    std::vector<engine::Ref<engine::RectTransform>> bottomPanels;
    engine::Vector3 boxMin{0.0f};  // the board as it must be seen, cubes on it included
    engine::Vector3 boxMax{0.0f};
    float margin = 0.015f;  // of the screen, kept clear around the box

    // Places the camera for the screen and the panels as they are now.
    void Fit();

    void Start() override;
    // Fits again only when the band or the screen changed; the panels' screen rectangles are kept
    // by the panels until they move, so measuring the band costs a few comparisons.
    void LateUpdate() override;

private:
    engine::Vector3 basePosition{0.0f};
    float baseFieldOfView = 0.0f;
    engine::Vector4 fittedFor{-1.0f};  // the band and screen size of the last fit
};

}  // namespace Korvane
