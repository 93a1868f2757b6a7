/*
 * Finds the field of view and the camera's place along its up axis at which the projected box fits
 * between the panels. LateUpdate measures the free band and calls Fit when it or the screen size
 * differs from fittedFor. Fit starts again from the position and field of view that Start
 * recorded, so fits do not build on one another, then repeats project, zoom and slide.
 */
#include "game/ui/BoardCameraFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Korvane {
namespace {

constexpr int kSteps = 6;  // perspective makes each step a little off; six are well within a pixel

struct Band {
    float bottom = 0.0f;  // viewport fractions
    float top = 1.0f;
};

Band FreeBand(const std::vector<engine::Ref<engine::RectTransform>>& top,
              const std::vector<engine::Ref<engine::RectTransform>>& bottom) {
    const float height = static_cast<float>(engine::Screen::height());
    Band band;
    // Viewport heights run up from the bottom, so a top panel limits the band by its lower edge
    // and a bottom panel by its upper one. Hidden panels take no room.
    for (const auto& panel : top) {
        if (panel && panel->gameObject().activeInHierarchy()) band.top = std::min(band.top, panel->screenRect().y / height);
    }
    for (const auto& panel : bottom) {
        if (panel && panel->gameObject().activeInHierarchy()) {
            band.bottom = std::max(band.bottom, panel->screenRect().max().y / height);
        }
    }
    return band;
}

}  // namespace

void BoardCameraFit::Start() {
    if (!camera) return;
    basePosition = camera->transform().position();
    baseFieldOfView = camera->fieldOfView();
    Fit();
}

void BoardCameraFit::LateUpdate() {
    const Band band = FreeBand(topPanels, bottomPanels);
    const engine::Vector4 now{band.bottom, band.top, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    if (now != fittedFor) Fit();
}

void BoardCameraFit::Fit() {
    if (!camera) return;
    const Band band = FreeBand(topPanels, bottomPanels);
    // Recorded before the early return below, so a band too narrow to frame is not tried again
    // every frame.
    fittedFor = {band.bottom, band.top, static_cast<float>(engine::Screen::width()),
                 static_cast<float>(engine::Screen::height())};
    const float low = band.bottom + margin, high = band.top - margin;
    if (high - low < 0.1f) return;  // no room worth framing: keep the view as it is

    engine::Transform& eye = camera->transform();
    eye.SetPosition(basePosition);
    camera->SetFieldOfView(baseFieldOfView);
    const engine::Vector3 centre = (boxMin + boxMax) * 0.5f;
    for (int step = 0; step < kSteps; ++step) {
        constexpr float kHuge = std::numeric_limits<float>::max();
        engine::Vector2 lo{kHuge}, hi{-kHuge};
        // The three bits of i choose min or max per axis: 5 gives max x, min y, max z.
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 corner{(i & 1) ? boxMax.x : boxMin.x, (i & 2) ? boxMax.y : boxMin.y,
                                         (i & 4) ? boxMax.z : boxMin.z};
            const engine::Vector2 at{camera->WorldToViewportPoint(corner)};
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
        // The tighter direction wins. A box 0.6 high in a band of 0.8 and 0.5 wide in 0.97 gives
        // max(0.75, 0.52), so the view narrows.
        const float grow = std::max((hi.y - lo.y) / (high - low), (hi.x - lo.x) / (1.0f - 2.0f * margin));
        // Size on screen follows the tangent of the half angle, not the angle: 60 degrees scaled
        // by 0.75 becomes about 46.8, not 45.
        const float halfTan = std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
        camera->SetFieldOfView(glm::degrees(2.0f * std::atan(halfTan * grow)));
        // Slide so the box's middle sits in the band's: up moves the board down the screen.
        const float off = (lo.y + hi.y) * 0.5f - (low + high) * 0.5f;
        const float distance = glm::dot(centre - eye.position(), eye.forward());
        // The world height seen at the depth of the box's centre turns off, a viewport fraction,
        // into a distance: 0.1 of a 20-unit view slides the camera 2 units.
        const float viewHeight = 2.0f * distance * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
        eye.SetPosition(eye.position() + eye.up() * (off * viewHeight));
    }
}

}  // namespace Korvane
