#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

// The directional light of a scene: it shines along its transform's forward. The renderer uses
// the first enabled light on an active object; it also carries the scene's ambient light.
class Light : public Component {
public:
    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.55f;  // 1: shadowed surfaces get ambient light only
    // Ambient light from above and from below, blended by the surface's facing.
    Color ambientSky{0.62f, 0.66f, 0.74f, 1.0f};
    Color ambientGround{0.42f, 0.40f, 0.42f, 1.0f};

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
