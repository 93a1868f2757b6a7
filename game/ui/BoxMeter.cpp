/*
 * Each frame it reads the box's state, shows content only while the box is Idle or Full, and then
 * refreshes the bar and the text from the coin balance and the price.
 */
#include "game/ui/BoxMeter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/economy/Inventory.h"
#include "game/economy/PandorasBox.h"
#include "game/helpers/HelperFunctions.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"

namespace Korvane {

using GameHelpers::HelperFunctions;

// Until the box is full the count stops at the price, so 2,500 coins against 2,000 read as 2,000
// of 2,000.
std::string BoxMeter::Text(long long coins, int price, bool full) {
    if (full) return "Tap! Costs " + HelperFunctions::FormatLongNumber(price);
    return HelperFunctions::FormatLongNumber(std::min<long long>(coins, price)) + " / " +
           HelperFunctions::FormatLongNumber(price);
}

void BoxMeter::LateUpdate() {
    const PandorasBox* box = spawner ? spawner->box.get() : nullptr;
    const bool waiting = box && (box->state == PandorasBox::TypeState::Idle || box->state == PandorasBox::TypeState::Full);
    if (content && content->activeSelf() != waiting) content->SetActive(waiting);
    if (!waiting) return;
    const long long coins = Data::Inventory->BoxCoins;
    // Kept at 1 or more because the bar divides by it.
    const int price = std::max(Data::GameSettings->pandorasBoxPrice, 1);
    const bool full = box->state == PandorasBox::TypeState::Full;
    // 500 coins of 2,000 give 0.25; a Full box shows a whole bar whatever the balance.
    if (fill) fill->SetFillAmount(full ? 1.0f : static_cast<float>(std::min<long long>(coins, price)) / static_cast<float>(price));
    if (label) label->SetText(Text(coins, price, full));
}

}  // namespace Korvane
