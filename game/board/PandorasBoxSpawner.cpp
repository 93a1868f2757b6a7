/*
 * Runs the box's cycle from the frame update by comparing the coin balance with that of the frame
 * before. A rise while the box waits goes into the paid sum, which is kept in the inventory; the
 * full price activates the box, and the emptied chest's event then drops the loot and starts the
 * pause. The old box must be gone and the pause over before another is shown.
 */
#include "game/board/PandorasBoxSpawner.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/economy/PandorasBox.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"

namespace Korvane {

void PandorasBoxSpawner::Start() {
    Controllers::Events->ChestIsEmpty.Add(this, &PandorasBoxSpawner::ChestIsEmpty_Handler);
    // The balance the game starts with is not a rise, so it pays nothing in.
    lastCoins = Data::Inventory->Coins;
}

void PandorasBoxSpawner::OnDestroy() {
    if (Controllers::Events) Controllers::Events->ChestIsEmpty.Remove(this, &PandorasBoxSpawner::ChestIsEmpty_Handler);
}

void PandorasBoxSpawner::Update() {
    const int coins = Data::Inventory->Coins;
    if (!box && engine::Time::time() >= nextBoxTime && coins >= Data::GameSettings->pandorasBoxShowCoins) ShowBox();
    if (box) Fill(coins);
    // Kept up even without a box, so coins earned in between are not paid into the next one.
    lastCoins = coins;
}

void PandorasBoxSpawner::ShowBox() {
    box = gameObject().scene().Instantiate(boxTemplate, place->position(), place->rotation(), place.get());
    box->StartRoutine(box->Show());
}

// Every rise of the balance is an item going in, counted towards the price; the price paid in
// makes the box full once the last item has settled.
void PandorasBoxSpawner::Fill(int coins) {
    const bool waiting = box->state == PandorasBox::TypeState::Show || box->state == PandorasBox::TypeState::Idle;
    if (!waiting) return;
    const int price = Data::GameSettings->pandorasBoxPrice;
    int& paidIn = Data::Inventory->BoxCoins;
    const float now = engine::Time::time();
    if (coins > lastCoins) {
        // The sum stops at the price: with 95 paid of 100, a rise of 10 gives 100. It is worked
        // out in 64 bits so that it cannot overflow before the cap.
        paidIn = static_cast<int>(std::min<std::int64_t>(std::int64_t{paidIn} + coins - lastCoins, price));
        box->AnimAddItem();
        lastItemTime = now;
    }
    // Coins count while the box is still showing itself, but it is activated only from Idle.
    if (box->state == PandorasBox::TypeState::Idle && paidIn >= price && now - lastItemTime >= settleSeconds) {
        box->Activation();
    }
}

// The opened box has just been paid for: its loot falls out before it goes.
void PandorasBoxSpawner::ChestIsEmpty_Handler() {
    if (!box || box->state != PandorasBox::TypeState::Open) return;
    Level& level = *Controllers::Level;
    box->SetLootInBox();
    box->CreateLoot([&level](int number, engine::Vector3 at) { level.CreateCubeByNumber(number, at); });
    ++opened;
    pricesPaid.push_back(box->coinsPaid);
    lootsDropped.insert(lootsDropped.end(), box->loots.begin(), box->loots.end());
    const auto& cubes = level.cubes();  // the loot was added last
    // Taking the cubes from the end of the list relies on one cube having been appended for each
    // loot number.
    lootCubes.insert(lootCubes.end(), cubes.end() - static_cast<std::ptrdiff_t>(box->loots.size()), cubes.end());
    lastCoins = Data::Inventory->Coins;
    Data::Inventory->BoxCoins = 0;
    nextBoxTime = engine::Time::time() + Data::GameSettings->pandorasBoxRespawnDelay;
}

}  // namespace Korvane
