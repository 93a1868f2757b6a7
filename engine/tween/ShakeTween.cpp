/*
 * Draws a chain of random offsets once, at construction, then plays it back as straight moves
 * added to the start value. Since the offsets are stored, every loop repeats the same shake.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace engine {
namespace {

// A uniform height and a uniform angle spread directions evenly over the unit sphere. The max
// keeps rounding from putting a negative number under the root.
Vector3 RandomDirection() {
    const float z = VisualRandom::Range(-1.0f, 1.0f);
    const float angle = glm::radians(VisualRandom::Range(0.0f, 360.0f));
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// `direction` turned by up to `randomness` degrees about a random axis across it.
Vector3 Deviated(Vector3 direction, float randomness) {
    const float degrees = VisualRandom::Range(-randomness, randomness);
    return AngleAxis(degrees, glm::cross(direction, RandomDirection())) * direction;
}

}  // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    SetEase(Ease::Linear, DefaultShape(Ease::Linear));
    // At least two moves, one out and one back; a vibrato of 10 over 0.5 seconds gives 5.
    const int moves = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    offsets_.assign(static_cast<std::size_t>(moves), Vector3{0.0f});
    Vector3 direction = RandomDirection();
    // Stops one short, so the last offset stays zero and the shake ends where it began.
    for (int i = 0; i + 1 < moves; ++i) {
        if (i > 0) direction = Deviated(-direction, randomness);
        // With 5 moves and strength 1, fading gives reaches of 1, 0.8, 0.6 and 0.4 before the
        // final zero.
        const float reach = fadeOut ? strength * static_cast<float>(moves - i) / static_cast<float>(moves) : strength;
        offsets_[static_cast<std::size_t>(i)] = direction * reach;
    }
}

void ShakeTween::Render(int /*loop*/, float eased) {
    // The clamp keeps overshooting eases inside the chain. With 5 offsets, 0.5 gives 2.5: halfway
    // from the second offset to the third. At 1 the index is held at the last move and t becomes
    // 1.
    const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
    const std::size_t move = std::min(offsets_.size() - 1, static_cast<std::size_t>(along));
    const Vector3 from = move == 0 ? Vector3{0.0f} : offsets_[move - 1];
    const float t = along - static_cast<float>(move);
    setter_(start_ + (from + (offsets_[move] - from) * t));
}

}  // namespace engine
