/*
 * Turns open and close calls into animator triggers, looking up the animator on waking.
 */
#include "game/cubes/Door.h"

#include "engine/core/GameObject.h"

namespace Korvane {

void Door::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void Door::Open() { anim->SetTrigger("Open"); }

void Door::Close() { anim->SetTrigger("Close"); }

}  // namespace Korvane
