#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace Korvane {

// The celebration of a finished picture: confetti, the picture left bright between a heading
// with its name and the reward cubes, a tap to go on. Shows only: the controller grants the cubes.
class ScenarioMosaicIsCollected : public engine::Behaviour {
public:
    static constexpr float kBackgroundAlpha = 0.83f;

    // Set in the scene.
    std::vector<engine::Ref<engine::ParticleSystem>> confetti;
    engine::Ref<engine::CanvasGroup> canvasForeground;
    engine::Ref<engine::GameObject> uiWindow;
    engine::Ref<engine::CanvasGroup> background;  // the veil around the picture, never over it
    engine::Ref<engine::RectTransform> headPanel;
    engine::Ref<engine::Label> pictureName;
    engine::Ref<engine::RectTransform> chestPanel;
    engine::Ref<engine::GameObject> uiTextTapToContinue;
    std::vector<engine::Ref<engine::RectTransform>> iconCubeRewards;
    engine::Ref<engine::RectTransform> targetChest;
    engine::Ref<engine::RectTransform> targetEndMove;
    std::vector<engine::Ref<engine::RectTransform>> targetNestRewards;
    // The Space key plays the celebration only while this debug panel shows.
    engine::Ref<engine::GameObject> debugPanel;

    // Celebrates the picture called `title` with the three `rewardCubes` it has won.
    void MosaicIsCollected(const std::string& title, std::vector<int> rewardCubes, std::function<void()> callback);
    bool IsPlaying() const { return routine.running(); }

    void Awake() override;
    void Update() override;

private:
    void ResetWindow();
    engine::Routine PlayScenario(std::vector<int> rewardCubes, std::function<void()> callback);

    engine::RoutineHandle routine;
};

}  // namespace Korvane
