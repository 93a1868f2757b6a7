#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Korvane {

// A user-interface panel whose press the scene listens to; its drags and releases mean nothing.
class SwipePanel : public engine::Behaviour {
public:
    engine::Event<> OnDown;

    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace Korvane
