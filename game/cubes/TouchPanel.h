#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Korvane {

// A user-interface panel that passes its raw pointer events on to the game-wide events.
class TouchPanel : public engine::Behaviour {
public:
    engine::Event<> OnDown;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};

}  // namespace Korvane
