/*
 * Turns a value into a number in the scene: the current multiplier picks the template and colour,
 * the spawner's own settings shape the flight, and the callback goes along with the number. The
 * last number is remembered so that the next start can be set off from it. The multiplier
 * controller must be registered before the first spawn.
 */
#include "game/board/NumbersSpawner.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/FloatingNumber.h"
#include "game/economy/MultiplierController.h"
#include "game/economy/TypeMultiplier.h"
#include "game/shared/Controllers.h"

namespace Korvane {

void NumbersSpawner::Awake() { Controllers::NumbersSpawner = this; }

void NumbersSpawner::Spawn(int value, engine::Vector3 position, std::function<void()> callback) {
    // The distance is taken to where the last number is now, not to where it started.
    if (lastNumber && glm::distance(lastNumber->transform().position(), position) < stackReach) {
        position = lastNumber->transform().position() + stackStep;
    }
    FloatingNumber* number =
        gameObject().scene().Instantiate(GetNumberTemplate(), position, engine::Quaternion{1, 0, 0, 0});
    number->SetNumber(value);
    number->SetColor(Controllers::Multiplier->GetColorMultiplier());
    number->isMoveTarget = true;
    number->moveTarget = moveTarget;
    number->speedMoveToTarget = speedMoveToTarget;
    number->curveAcceleration = curveAcceleration;
    number->useOffsetX = useOffsetX;
    number->offsetX = offsetX;
    number->SetFadeOutCallback(std::move(callback));
    lastNumber = number;
}

const engine::Template<FloatingNumber>& NumbersSpawner::GetNumberTemplate() const {
    const int m = Controllers::Multiplier->Multiplier();
    // Level 2 takes template 1 and level 3 template 2; a level outside the range falls back to
    // template 1.
    const int index = (m < 2 || m > TypeMultiplierCount) ? 1 : m - 1;
    return numberTemplates[static_cast<std::size_t>(index)];
}

}  // namespace Korvane
