/*
 * Identifies drawable components by exact class and works out the final colour they are drawn in.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The component must not be null; any class other than these two gives nullptr.
Graphic* Graphic::Of(Component* component) {
    if (component->IsExactly<Image>()) return static_cast<Image*>(component);
    if (component->IsExactly<Label>()) return static_cast<Label*>(component);
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(Color base, float groupAlpha) const {
    Color drawn = base * tint_;
    drawn.a *= groupAlpha;
    return drawn;
}

}  // namespace engine
