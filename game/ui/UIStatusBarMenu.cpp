/*
 * Keeps the coin counter in step with the balance. The coin event added in Start leads through
 * ChangedCoins_Handler to UpdateCoinsInfo, which sets the text by CoinsText and then bumps the
 * frame; playEffectGold stays true until the callback at the end of the bump. The energy and
 * crystal updates hang on no event here and work when called.
 */
#include "game/ui/UIStatusBarMenu.h"

#include <cstdint>
#include <cstdlib>

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Inventory.h"
#include "game/helpers/CurrencyDisplayManager.h"
#include "game/helpers/HelperFunctions.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"

namespace Korvane {

void UIStatusBarMenu::Awake() { Controllers::UIStatusBarMenu = this; }

void UIStatusBarMenu::Start() { Controllers::Events->ChangedCoins.Add(this, &UIStatusBarMenu::ChangedCoins_Handler); }

void UIStatusBarMenu::OnDestroy() {
    if (Controllers::Events) Controllers::Events->ChangedCoins.Remove(this, &UIStatusBarMenu::ChangedCoins_Handler);
    engine::Tweens::Kill(transform());
    // The bump's callback captures this, so the sequence must not outlive the object.
    sequenceGold.Kill();
}

void UIStatusBarMenu::ChangedCoins_Handler(const std::string& /*text*/) { UpdateCoinsInfo(); }

std::string UIStatusBarMenu::CoinsText(std::int64_t coins) {
    if (coins > -1000000 && coins < 1000000) return GameHelpers::HelperFunctions::FormatLongNumber(coins);
    // The sign is put back as text, so -1,250,000 is worked out as 1,250,000 and shows -1.2M.
    const std::int64_t magnitude = std::abs(coins);
    const bool billions = magnitude >= 1000000000;
    const std::int64_t unit = billions ? 1000000000 : 1000000;
    const std::int64_t tenths = magnitude * 10 / unit;  // truncated: 1,999,999 is 1.9M
    std::string text = coins < 0 ? "-" : "";
    text += std::to_string(tenths / 10);
    // From 10 units up the decimal is dropped, and so is a zero decimal: 35,400,000 gives 354
    // tenths and shows 35M, 2,000,000 gives 20 and shows 2M.
    if (tenths < 100 && tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text + (billions ? "B" : "M");
}

void UIStatusBarMenu::UpdateCoinsInfo() {
    const std::int64_t shown = currencyDisplay ? currencyDisplay->CurrentValue() : Data::Inventory->Coins;
    if (textGold) textGold->SetText(CoinsText(shown));
    // The text is already set, so a change during a bump still shows while the running animation
    // is left to finish.
    if (playEffectGold) return;
    playEffectGold = true;
    sequenceGold.Kill();
    engine::Transform& frame = statusGold->transform();
    // Tweens in a sequence follow its clock, so the sequence is what ignores the time scale.
    sequenceGold = engine::Tweens::Sequence()
                       .Append(engine::Tweens::Scale(frame, 1.07f, 0.1f).SetEase(engine::Ease::InFlash))
                       .Append(engine::Tweens::Scale(frame, 1.0f, 0.25f).SetEase(engine::Ease::OutBack))
                       .AppendCallback([this] { playEffectGold = false; })
                       .SetUpdate(true);
}

void UIStatusBarMenu::UpdateEnergyInfo() {
    if (!textEnergy) return;
    const Inventory& inventory = *Data::Inventory;
    textEnergy->SetText(std::to_string(inventory.Energy) + "/" + std::to_string(inventory.MaximumValues.MaxEnergy));
}

void UIStatusBarMenu::UpdateCrystalsInfo() {
    if (textGem) textGem->SetText(std::to_string(Data::Inventory->Crystals));
}

}  // namespace Korvane
