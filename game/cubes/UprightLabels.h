#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Korvane {

class CubeTexts;

// Turns each face's number by quarter turns about its face, so that however the cube has come to
// rest the number reads upright from the main camera. Looks only: no physics, no draws.
class UprightLabels : public engine::Behaviour {
public:
    engine::Ref<CubeTexts> texts;

    // Turns the labels again only when the camera's up, seen from the cube, or a label has changed:
    // a cube at rest costs a comparison.
    void LateUpdate() override;

private:
    bool Unchanged() const;

    engine::Vector3 placedFor_{0.0f};         // the up the labels were last turned for
    std::vector<engine::Quaternion> placed_;  // and how each label was turned then
};

}  // namespace Korvane
