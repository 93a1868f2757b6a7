/*
 * Tells the door to open or close as cubes enter or leave, ignoring colliders whose object lacks
 * the Cube3D tag.
 */
#include "game/cubes/DoorsTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/cubes/Door.h"

namespace Korvane {
namespace {

bool IsCube(const engine::Collider& collider) { return collider.gameObject().CompareTag("Cube3D"); }

}  // namespace

void DoorsTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsCube(other)) door->Open();
}

void DoorsTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsCube(other)) door->Close();
}

}  // namespace Korvane
