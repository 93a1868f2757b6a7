#pragma once
#include "engine/core/Math.h"

namespace Korvane {

// One drag notification of the touch panel, in screen pixels.
class PointerData {
public:
    engine::Vector2 delta() const { return delta_; }
    void SetDelta(engine::Vector2 delta) { delta_ = delta; }
    engine::Vector2 position() const { return position_; }
    void SetPosition(engine::Vector2 position) { position_ = position; }

private:
    engine::Vector2 delta_{0.0f};
    engine::Vector2 position_{0.0f};
};

}  // namespace Korvane
