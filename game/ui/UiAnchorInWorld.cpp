#include "game/ui/UiAnchorInWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GameHelpers {

namespace {

// The anchor's scale within its canvas: the canvas's own fit to the window left out.
float ScaleInCanvas(const engine::Transform& anchor) {
    float scale = 1.0f;
    // Stops at the nearest object with a canvas, before that object's scale is multiplied in: an
    // anchor at 0.5 inside a parent at 0.8 gives 0.4.
    for (const engine::Transform* t = &anchor; t && !t->gameObject().GetComponent<engine::Canvas>(); t = t->parent()) {
        scale *= t->localScale().x;
    }
    return scale;
}

// The canvas's scale against one that fits the window's height to its reference height.
float CanvasFit(const engine::Transform& anchor) {
    for (const engine::Transform* t = &anchor; t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
            const float height = static_cast<float>(engine::Screen::height());
            return height > 0.0f ? canvas->scaleFactor() * canvas->referenceResolution().y / height : 1.0f;
        }
    }
    return 1.0f;
}

}  // namespace

// Asked every frame: each use of a Ref checks that its target lives, so each is read once.
UiAnchorInWorld::Cause UiAnchorInWorld::CauseNow() const {
    const engine::RectTransform* rect = anchor.get();
    const engine::Camera* eye = camera.get();
    if (!rect || !eye) return {};
    return {rect->transform().version(),
            eye->transform().version(),
            engine::CanvasGroup::changes(),
            rect->rect(),
            rect->gameObject().activeInHierarchy(),
            eye->fieldOfView(),
            eye->orthographicSize(),
            eye->orthographic(),
            engine::Screen::width(),
            engine::Screen::height()};
}

void UiAnchorInWorld::LateUpdate() {
    if (CauseNow() != followed_) Follow();
}

void UiAnchorInWorld::Follow() {
    followed_ = CauseNow();
    if (!anchor || !camera) return;
    if (body) {
        body->SetActive(anchor->gameObject().activeInHierarchy() && engine::GroupState::Of(anchor->gameObject()).alpha > 0.5f);
        if (followScale || followCanvasFit) {
            const float inCanvas = followScale ? ScaleInCanvas(anchor->transform()) : 1.0f;
            const float fit = followCanvasFit ? CanvasFit(anchor->transform()) : 1.0f;
            body->transform().SetLocalScale(engine::Vector3{inCanvas * fit});
        }
    }
    const engine::Vector2 centre = anchor->screenRect().center();
    transform().SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, distance}));
}

}  // namespace GameHelpers
