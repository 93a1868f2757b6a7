#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

class RectTransform;

// Something the user interface draws in its RectTransform: an image or a label. Only graphics
// that are raycast targets take pointer input.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Multiplied into every colour drawn; a Button tints its graphic through it.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // The component as a graphic, or none: found by its exact class, with no RTTI, which the
    // pointer's hit test and the drawing of the interface ask of every component every frame.
    static Graphic* Of(Component* component);
    // `base` as drawn: tinted, its alpha times `groupAlpha` (the canvas groups' alpha).
    Color DrawColor(Color base, float groupAlpha) const;

private:
    // The only graphics there are: Of knows them by name.
    friend class Image;
    friend class Label;
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

    Color color_{1.0f};
    Color tint_{1.0f};
    bool raycastTarget_;
};

}  // namespace engine
