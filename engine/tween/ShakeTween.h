#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves a vector value through a chain of random offsets from its start and back to it.
class ShakeTween final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // The offsets are drawn here, from the game's seeded generator.
    ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato, float randomness,
               bool fadeOut);

private:
    void OnStart() override { start_ = getter_(); }
    void Render(int loop, float eased) override;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> offsets_;  // where each move ends; the last is zero
    Vector3 start_{0.0f};
};

}  // namespace engine
