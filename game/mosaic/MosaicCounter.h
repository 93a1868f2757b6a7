#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/shared/TypeLocation.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Korvane {

class ButtonMosaic;
class MosaicData;

// The earned pieces that wait to be installed, against the pieces the current picture still
// misses; shows installed plus earned over the total, or "full" once every missing one is earned.
class MosaicCounter : public engine::Behaviour {
public:
    static constexpr float kFullTextDelay = 0.3f;

    // Set in the scene.
    engine::Ref<ButtonMosaic> buttonMosaic;
    engine::Ref<engine::GameObject> rootMosaicCounter;
    engine::Ref<engine::Label> uiTextIndicator;
    engine::Ref<engine::GameObject> uiIndicator;
    // Says how many pieces wait to be placed once every missing one is earned.
    engine::Ref<engine::GameObject> uiPlacePrompt;
    engine::Ref<engine::Label> uiPlacePromptText;

    int Counter() const { return counter; }
    bool IsCompleted() const { return isCompleted; }
    int Remains() const { return remains; }
    static std::string PlacePromptText(int pieces);

    void InitializeCounter(std::shared_ptr<MosaicData> mosaicSO);
    int GetCounter();
    void FillCounterButton() { Changed(remains); }
    // The earned pieces a stored game was waiting with.
    void RestoreCounter(int value);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void Changed(int value);
    void SwitchLocationHandler(TypeLocation location);
    void UpdateText();
    engine::Routine Completed(float delay);

    int fullPrice = 0;
    int remains = 0;
    int counter = 0;
    bool isCompleted = false;
    std::shared_ptr<MosaicData> mosaicSO;
};

}  // namespace Korvane
