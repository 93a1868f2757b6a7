/*
 * Finds a graphic's rectangle and works out its final drawing colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(Color base, float groupAlpha) const {
    Color drawn = base * tint_;
    // Only alpha fades: 0.5 in a 0.5 group draws at 0.25.
    drawn.a *= groupAlpha;
    return drawn;
}

}  // namespace engine
