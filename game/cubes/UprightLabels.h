#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Korvane {

class CubeTexts;

// Turns each face's number by quarter turns about its face, so that however the cube has come to
// rest the number reads upright from the main camera. Looks only: no physics, no draws.
class UprightLabels : public engine::Behaviour {
public:
    engine::Ref<CubeTexts> texts;

    void LateUpdate() override;
};

}  // namespace Korvane
