#include "game/economy/ShedsCubes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Korvane {

void ShedsCubes::OnCollisionStay(const engine::Collision& collision) {
    engine::Rigidbody* body = collision.rigidbody;
    if (!body || body->isKinematic() || !collision.gameObject) return;
    const engine::Vector3 box = transform().position();
    const engine::Vector3 other = collision.gameObject->transform().position();
    if (other.y < box.y + 0.5f * transform().lossyScale().y) return;  // beside the box, not on it
    // Away from the box's middle, and never over the wall it stands by: towards the board.
    engine::Vector3 away{other.x - box.x, 0.0f, other.z - box.z};
    if (box.x * away.x > 0.0f) away.x = -away.x;
    if (glm::length(away) < 0.05f) away = {-box.x, 0.0f, 0.0f};
    body->AddForce(glm::normalize(away) * push, engine::ForceMode::Acceleration);
}

}  // namespace Korvane
