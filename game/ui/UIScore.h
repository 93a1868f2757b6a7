#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace Korvane {

// Shows the level's score whenever it changes.
class UIScore : public engine::Behaviour {
public:
    engine::Ref<engine::Label> textScore;  // set in the scene

    void ChangedScore_Handler();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Korvane
