#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace Korvane {

// A door that its animator opens and closes.
class Door : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;  // the one on this object unless the scene names another

    void Open();
    void Close();

    void Awake() override;
};

}  // namespace Korvane
