/*
 * Merges feed a counter that decays with time, shown as a label and a bar. CoinMultiplierBoost
 * raises it and fills the bar, Update drains the bar, and an empty bar leads to
 * CoinMultiplierReset, which takes one step off and refills it while steps remain. Changes of the
 * counter end in UpdateTextIndicator, so the label follows it.
 */
#include "game/economy/MultiplierController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/TypeMultiplier.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {

void MultiplierController::Awake() {
    Controllers::Multiplier = this;
    baseScale = uiTextIndicator->transform().localScale();
    // Takes the initial 0 to -1, which is cut back to 0: the bar starts empty and the label reads
    // "x1".
    CoinMultiplierReset();
}

void MultiplierController::CoinMultiplierBoost() {
    multiplier += 1;
    uiIndicator->SetFillAmount(1.0f);
    engine::Transform& label = uiTextIndicator->transform();
    const int maximum = Data::GameSettings->maxCoinsMultiplier;
    // At the maximum the bar still refills, but without a puff: if the maximum is 5, a counter at
    // 5 goes to 6 and back to 5.
    if (multiplier > maximum) {
        multiplier = maximum;
    } else {
        gameObject().scene().Instantiate(*poofSFXTemplate, label.parent());
    }
    UpdateTextIndicator();

    engine::Tweens::Kill(label);
    if (Data::UserSettings.IsReduceMotion) {
        label.SetLocalScale(baseScale);
        return;
    }
    // The callback copies the label reference and the scale instead of holding `this`, so it needs
    // no live controller.
    engine::Tweens::ShakeScale(label, 0.3f, 0.2f, 5, 90.0f, true)
        .OnComplete([text = uiTextIndicator, scale = baseScale] {
            if (text) text->transform().SetLocalScale(scale);
        });
}

float MultiplierController::Fill() const { return uiIndicator->fillAmount(); }

void MultiplierController::Restore(int value, float fill) {
    // Not clamped, so it must not be negative: it picks the colour by index.
    multiplier = value;
    uiIndicator->SetFillAmount(fill);
    UpdateTextIndicator();
}

void MultiplierController::CoinMultiplierReset() {
    multiplier -= 1;
    if (multiplier <= 0) {
        multiplier = 0;
        uiIndicator->SetFillAmount(0.0f);
    } else {
        uiIndicator->SetFillAmount(1.0f);
    }
    UpdateTextIndicator();
}

engine::Color MultiplierController::GetColorMultiplier() const {
    const int index = multiplier < TypeMultiplierCount ? multiplier : 0;
    return colorsMultiplier[static_cast<std::size_t>(index)];
}

// An idle multiplier reads "x1": the next merge raises it before it counts, so it earns one times.
void MultiplierController::UpdateTextIndicator() {
    uiTextIndicator->SetText("x" + std::to_string(std::max(multiplier, 1)));
    uiTextIndicator->SetColor(GetColorMultiplier());
}

// The bar holds while the game is paused: a menu, a window or a visit to the mosaic must not cost
// the player the multiplier they built.
void MultiplierController::Update() {
    if (multiplier <= 0 || GameStateHolder::Paused()) return;
    // At the default rate of 0.7 a full bar lasts about 1.4 seconds.
    uiIndicator->SetFillAmount(uiIndicator->fillAmount() - engine::Time::deltaTime() * indicatorDecreaseRate);
    if (uiIndicator->fillAmount() <= 0.0f) {
        uiIndicator->SetFillAmount(0.0f);
        CoinMultiplierReset();
    }
}

void MultiplierController::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace Korvane
