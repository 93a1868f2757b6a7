#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Korvane {

class PandorasBoxSpawner;

// The box of surprises read at a glance: in the HUD under the coins it pays with, a bar fills with
// the coins that came in while it waited, towards its price ("1,250 / 2,000"); once the box glows,
// it says what the tap costs: the price, whatever more the player has saved. Hidden while there is
// no box. It sits in the HUD, not over the box, so it never hides a cube or the box itself.
class BoxMeter : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<PandorasBoxSpawner> spawner;
    engine::Ref<engine::GameObject> content;  // shown only while a box waits
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Label> label;

    // The meter's text for a balance against the price: the count, or the cost once full.
    static std::string Text(long long coins, int price, bool full);

    void LateUpdate() override;
};

}  // namespace Korvane
