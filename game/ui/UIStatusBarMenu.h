#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace GameHelpers {
class CurrencyDisplayManager;
}

namespace Korvane {

// The status bar: the coin balance, with a short bump of its frame whenever coins change; energy
// and crystals when the scene gives them labels.
class UIStatusBarMenu : public engine::Behaviour {
public:
    // Set in the scene; the labels are optional.
    engine::Ref<engine::Label> textEnergy;
    engine::Ref<engine::Label> textGem;
    engine::Ref<engine::Label> textGold;
    engine::Ref<engine::RectTransform> statusGold;  // the coin counter's frame
    // When set, the counter shows this display's counting number instead of the bare balance.
    engine::Ref<GameHelpers::CurrencyDisplayManager> currencyDisplay;

    engine::Sequence sequenceGold;  // the running bump
    bool playEffectGold = false;

    // A balance as the counter shows it: digits in groups of three up to 999,999, then millions
    // and billions with one decimal while it fits ("1.2M", "35M", "2.1B"), never rounded up.
    static std::string CoinsText(std::int64_t coins);

    // Shows the balance (as the display counts it, if there is one) and bumps the counter, unless
    // a bump is already playing.
    void UpdateCoinsInfo();
    void UpdateEnergyInfo();
    void UpdateCrystalsInfo();
    // The text (the amount added) is not needed: the balance is read from the inventory.
    void ChangedCoins_Handler(const std::string& text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Korvane
