#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace GameHelpers {

// Weak devices draw the scene without this light's shadows.
class LightController : public engine::Behaviour {
public:
    static constexpr int kShadowMemoryMegabytes = 1500;

    engine::Ref<engine::Light> lightShadow;

    void Awake() override;
};

}  // namespace GameHelpers
