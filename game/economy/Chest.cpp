/*
 * Counts coins in flight to drive the chest's open and close animation, and publishes the chest
 * and its anchor on waking.
 */
#include "game/economy/Chest.h"

#include "engine/render/Animator.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"

namespace Korvane {

void Chest::Awake() {
    Controllers::Chest = this;
    Data::ChestAnchor = anchor;
}

void Chest::AddItem() {
    if (!isOpen) Open();
    ++itemsCounter;
}

void Chest::RemoveItem(int value) {
    // Counts coins, not value: with two on their way, the first landing leaves 1 and the chest
    // open.
    --itemsCounter;
    itemsReceived += value;
    anim->SetTrigger(Constants::AddItemAnimName);
    if (itemsCounter <= 0) Close();
}

void Chest::Open() {
    isOpen = true;
    anim->SetBool(Constants::IsOpenAnimName, true);
}

void Chest::Close() {
    isOpen = false;
    anim->SetBool(Constants::IsOpenAnimName, false);
}

}  // namespace Korvane
