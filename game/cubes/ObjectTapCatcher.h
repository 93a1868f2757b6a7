#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Korvane {

// Turns the pointer notifications on its object's collider into callback lists.
class ObjectTapCatcher : public engine::Behaviour {
public:
    engine::Event<> OnEnter;
    engine::Event<> OnExit;
    engine::Event<> OnDown;
    engine::Event<> OnUp;     // released after a press here, wherever the pointer is
    engine::Event<> OnClick;  // released over this same collider
    // Presses are dropped while the game is paused.
    bool isConsiderGamePause = true;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
};

}  // namespace Korvane
