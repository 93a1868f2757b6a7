#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Pellimor {

// Plays one named sound when a control or an animation asks for it.
class SoundStarter : public engine::Behaviour {
public:
    std::string soundNames;

    void PlaySound();
};

}  // namespace Pellimor
