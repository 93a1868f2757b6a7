#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Text in the world, on the transform's xy plane, read from its -z side (the side a camera
// looking along +z sees). A cube carries one per face.
class TextMesh : public Component {
public:
    std::string text;
    Color color{1.0f};
    float fontSize = 0.5f;  // world units per em, before the transform's scale
    // 0: no limit; a wider text is scaled down uniformly to this width (before the transform's scale).
    float maxWidth = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = true;
    bool lit = true;  // shaded by the light like the surface it is printed on
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // in em; up to about 0.15
    bool overlay = false;  // drawn over the whole world (still under the UI), for text that must stay readable

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
