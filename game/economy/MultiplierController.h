#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Korvane {

// The coin multiplier: every merge raises it by one up to the settings' maximum; a bar drains
// steadily and each time it runs empty the multiplier drops a step and the bar refills.
class MultiplierController : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> uiIndicator;
    engine::Ref<engine::Label> uiTextIndicator;
    const engine::Prefab* poofSFXTemplate = nullptr;
    std::vector<engine::Color> colorsMultiplier;  // by multiplier value
    float indicatorDecreaseRate = 0.7f;           // bar fill lost per second

    int Multiplier() const { return multiplier; }
    float Fill() const;
    // Back to a value and bar fill it had.
    void Restore(int value, float fill);
    // One merge more: up a step (at most the maximum) and a full bar.
    void CoinMultiplierBoost();
    // One step down.
    void CoinMultiplierReset();
    engine::Color GetColorMultiplier() const;
    void UpdateTextIndicator();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int multiplier = 0;
    engine::Vector3 baseScale{1.0f};  // the label's scale before any shake
};

}  // namespace Korvane
