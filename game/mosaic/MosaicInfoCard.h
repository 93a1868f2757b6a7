#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Korvane {

class MosaicData;

// The mosaic's "i": a small card over the location with the current picture's name, a line about
// it and how far the player has got. A tap anywhere closes it.
class MosaicInfoCard : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> card;  // the veil and the card on it, shown while open
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> progress;

    // How far the picture has got and what a piece costs: "4 of 9 pieces placed".
    static std::string ProgressText(const MosaicData& data);

    void Show(const MosaicData& data);
    void Hide();
    bool IsShown() const;
};

}  // namespace Korvane
