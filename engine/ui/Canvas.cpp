/*
 * Fits the canvas to the screen by centring its rectangle, sizing it in reference pixels and
 * scaling it back up to screen size. Settings setters and OnEnable go through Refit, which forces
 * a fit; a direct FitScreen call returns early while nothing has changed. Enabling and disabling
 * also add and remove the canvas at the UiSystem.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // At least 1 on each axis, since scaleFactor divides by both.
    referenceResolution_ = glm::max(resolution, Vector2{1.0f});
    Refit();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = Clamp01(match);
    Refit();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Refit();
}

// Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
float Canvas::scaleFactor() const {
    if (scaleMode_ == ScaleMode::Shrink) {
        return std::min(static_cast<float>(Screen::width()) / referenceResolution_.x,
                        static_cast<float>(Screen::height()) / referenceResolution_.y);
    }
    // A 1080x2400 screen on the 1080x1920 reference has ratios 1 and 1.25; match 0.5 gives
    // sqrt(1.25), about 1.118, where Shrink gives 1.
    const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    return std::exp2(LerpUnclamped(byWidth, byHeight, match_));
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::Refit() {
    // The default width of -1 matches no real screen, so FitScreen cannot return early on it.
    fitted_ = {};
    FitScreen();
}

void Canvas::FitScreen() {
    RectTransform* rect = rectTransform();
    if (!rect || fitted_ == Fitted{Screen::width(), Screen::height(), transform().version()}) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const float scale = scaleFactor();
    rect->SetPivot(Vector2{0.5f});
    rect->SetSizeDelta(screen / scale);
    const Vector3 centre{screen * 0.5f, 0.0f};
    if (transform().position() != centre) transform().SetPosition(centre);
    if (transform().localScale() != Vector3{scale}) transform().SetLocalScale(Vector3{scale});
    // Taken after the writes above, so the fit's own changes to the transform do not trigger
    // another one.
    fitted_ = {Screen::width(), Screen::height(), transform().version()};
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    gameObject().scene().GetService<UiSystem>().Add(*this);
    Refit();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = gameObject().scene().FindService<UiSystem>()) ui->Remove(*this);
}

}  // namespace engine
