#pragma once
#include <cstdint>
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
    // Measures the band again only when a panel moved, resized, showed or hid, or the screen changed.
    void LateUpdate() override;

private:
    // Notes what the band depends on (each panel's transform chain and visibility, and the screen)
    // and tells whether any of it changed since the last call.
    bool CauseChanged();
    std::vector<std::uint64_t> cause_;

    engine::Vector3 basePosition{0.0f};
    float baseFieldOfView = 0.0f;
    engine::Vector4 fittedFor{-1.0f};  // the band and screen size of the last fit
};

}  // namespace Korvane
