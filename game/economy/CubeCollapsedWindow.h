#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/shared/TypeLocation.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Korvane {

// The window that celebrates a new big record cube: it pauses the board, shows the cube, its
// rating and a coin reward, and resumes the game when the player takes the reward or skips it.
class CubeCollapsedWindow : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::CanvasGroup> canvasForeground;  // the playing screen's interface
    engine::Ref<engine::GameObject> uiCubeCollapsedWindow;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::RectTransform> numberPanel;
    engine::Ref<engine::RectTransform> ratingPanel;
    engine::Ref<engine::Label> ratingText;
    engine::Ref<engine::RectTransform> rewardPanel;
    engine::Ref<engine::Label> rewardText;  // the claim button's label, which names the coins

    engine::Sequence mySequence;  // the skip button's late entrance
    bool isClick = true;          // the buttons are locked

    void OnShow(int cubeNumber);
    // Opens the window if the board is in view; else it waits for the board to be back (the
    // biggest of the records made meanwhile), its coins kept as pending so a quit loses none.
    void ShowOnBoard(int cubeNumber);
    void OnRewardClick();
    void OnSkipClick();
    void CloseWindow();
    void DOKill();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OfferReward(int cubeNumber);
    void Open(int cubeNumber);
    void SwitchLocationHandler(TypeLocation location);
    // The opening, one step at the end of each tween.
    void OnBackRating();
    void OnBackAppear();
    void OnButtonScale();
    void AfterPause();
    void OnScaleComplete() {}

    int heldCubeNumber = 0;  // a record waiting for the board
};

}  // namespace Korvane
