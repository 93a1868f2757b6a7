/*
 * Fetches the rigid body in Awake, before Coin's Start pushes it.
 */
#include "game/economy/ItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Korvane {

void ItemBase::Awake() { rb = GetComponent<engine::Rigidbody>(); }

}  // namespace Korvane
