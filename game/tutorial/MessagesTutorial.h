#pragma once
#include "engine/core/Behaviour.h"

namespace Korvane {

// One message panel of the first run: slides in, waits for a tap, slides out and goes away.
class MessagesTutorial : public engine::Behaviour {
public:
    // A tap may close it.
    bool isActive = false;
    bool isDie = false;
    // Local y the panel slides in from and out to.
    float startY = 1000.0f;
    // Local y where the scene placed it.
    float endY = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Korvane
