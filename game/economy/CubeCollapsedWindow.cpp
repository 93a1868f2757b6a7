/*
 * Shows the reward window for a big cube and pauses the game while it is up. A cube reported while
 * the board is out of view is held, and the window opens on the switch to the main location.
 * Opening starts a chain in which each finished tween reveals the next part: rating, reward, then
 * the skip button. Claiming or skipping closes the window and resumes the game; the reward is
 * lodged with the inventory as pending before the window opens.
 */
#include "game/economy/CubeCollapsedWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/cubes/CubePresets.h"
#include "game/economy/Inventory.h"
#include "game/economy/RewardCreating.h"
#include "game/helpers/HelperFunctions.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {
namespace {

constexpr float kForegroundFade = 0.3f;
constexpr float kBackgroundAlpha = 0.83f;
constexpr float kPanelStartScale = 0.1f;

// A panel pops in from a tenth of its size.
engine::TweenHandle PopIn(engine::Transform& panel, float duration) {
    panel.SetLocalScale(engine::Vector3{kPanelStartScale});
    return engine::Tweens::Scale(panel, 1.0f, duration).SetEase(engine::Ease::OutBounce);
}

}  // namespace

void CubeCollapsedWindow::Awake() {
    Controllers::CubeCollapsedWindow = this;
    rewardButton->onClick.Add(this, &CubeCollapsedWindow::OnRewardClick);
    skipButton->onClick.Add(this, &CubeCollapsedWindow::OnSkipClick);
}

void CubeCollapsedWindow::Start() {
    Controllers::Events->OnSwitchLocation.Add(this, &CubeCollapsedWindow::SwitchLocationHandler);
}

void CubeCollapsedWindow::OnDestroy() {
    if (Controllers::Events) Controllers::Events->OnSwitchLocation.Remove(this, &CubeCollapsedWindow::SwitchLocationHandler);
    if (rewardButton) rewardButton->onClick.Remove(this, &CubeCollapsedWindow::OnRewardClick);
    if (skipButton) skipButton->onClick.Remove(this, &CubeCollapsedWindow::OnSkipClick);
    DOKill();
}

void CubeCollapsedWindow::OnShow(int cubeNumber) {
    // The offer comes first because Open reads the session's reward for the claim label.
    OfferReward(cubeNumber);
    Open(cubeNumber);
}

void CubeCollapsedWindow::ShowOnBoard(int cubeNumber) {
    if (Data::Session.boardInView) {
        OnShow(cubeNumber);
        return;
    }
    // Several cubes can arrive while the board is away, but one window will open, for the largest:
    // 512 followed by 256 stays 512, and the offer is made again for that number.
    heldCubeNumber = std::max(heldCubeNumber, cubeNumber);
    OfferReward(heldCubeNumber);
}

void CubeCollapsedWindow::SwitchLocationHandler(TypeLocation location) {
    if (location != TypeLocation::Main || heldCubeNumber == 0) return;
    // Zero means nothing is held, so emptying the field here keeps the next return to the board
    // from opening the window again. The reward was already offered when the cube was held, so
    // this goes straight to Open.
    const int cubeNumber = std::exchange(heldCubeNumber, 0);
    Open(cubeNumber);
}

void CubeCollapsedWindow::OfferReward(int cubeNumber) {
    Data::Session.SetRewardForBigCube(cubeNumber, *Data::GameSettings);
    Data::Inventory->KeepPendingReward(Data::Session.RewardForBigCube);
}

void CubeCollapsedWindow::Open(int cubeNumber) {
    engine::Tweens::Fade(*canvasForeground, 0.0f, kForegroundFade);
    canvasForeground->SetBlocksRaycasts(false);
    // Leftover pops and the old sequence must stop before the panels are reset, or a step from an
    // earlier showing could reveal a panel too soon.
    DOKill();
    GameStateHolder::Current().Pause(true);
    ratingText->SetText(std::to_string(Data::CubePresets->GetRatingByNumber(cubeNumber)) + "%");
    if (rewardText) rewardText->SetText("CLAIM " + GameHelpers::HelperFunctions::FormatLongNumber(Data::Session.RewardForBigCube));
    uiCubeCollapsedWindow->SetActive(true);
    Controllers::RewardCreating->SetRecordCube(cubeNumber);

    background->SetAlpha(0.0f);
    engine::Tweens::Fade(*background, kBackgroundAlpha, 0.9f).OnComplete([this] { OnBackRating(); });
    PopIn(numberPanel->transform(), 0.8f);
    // These start hidden, and each is switched on by its own step of the chain.
    ratingPanel->gameObject().SetActive(false);
    rewardPanel->gameObject().SetActive(false);
    skipButton->gameObject().SetActive(false);
}

void CubeCollapsedWindow::OnBackRating() {
    ratingPanel->gameObject().SetActive(true);
    PopIn(ratingPanel->transform(), 0.4f).OnComplete([this] { OnBackAppear(); });
}

void CubeCollapsedWindow::OnBackAppear() {
    // Clicks count from here on. After an earlier close the flag is still set, so the buttons stay
    // dead until the reward panel appears.
    isClick = false;
    rewardPanel->gameObject().SetActive(true);
    PopIn(rewardPanel->transform(), 0.4f).OnComplete([this] { OnButtonScale(); });
}

// The skip button waits two seconds after the reward panel has settled. With the 0.9 fade and two
// pops of 0.4 before it, that is 3.7 seconds of tween time after opening.
void CubeCollapsedWindow::OnButtonScale() {
    mySequence = engine::Tweens::Sequence()
                     .AppendInterval(2.0f)
                     .AppendCallback([this] { AfterPause(); })
                     .Append(engine::Tweens::Scale(skipButton->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBounce))
                     .OnComplete([this] { OnScaleComplete(); });
}

void CubeCollapsedWindow::AfterPause() {
    skipButton->gameObject().SetActive(true);
    PopIn(skipButton->transform(), 0.4f);
}

void CubeCollapsedWindow::OnRewardClick() {
    // Both buttons share this flag, so the first click decides: a skip right after a claim cannot
    // clear the reward whose coins are already flying.
    if (isClick) return;
    isClick = true;
    CloseWindow();
    // The coins fly from the button to the coin counter, which adds them when they land; until
    // then the reward stays pending.
    const engine::Vector2 from = rewardButton->GetComponent<engine::RectTransform>()->screenRect().center();
    Controllers::Events->CreateUICoins.Invoke(Data::Session.RewardForBigCube, from);
}

void CubeCollapsedWindow::OnSkipClick() {
    if (isClick) return;
    isClick = true;
    CloseWindow();
    Data::Inventory->ClearPendingReward();
}

// Undoes what Open did to the foreground canvas and the pause, so each opening needs one close.
void CubeCollapsedWindow::CloseWindow() {
    engine::Tweens::Fade(*canvasForeground, 1.0f, kForegroundFade);
    canvasForeground->SetBlocksRaycasts(true);
    uiCubeCollapsedWindow->SetActive(false);
    GameStateHolder::Current().Pause(false);
}

// The panel pops and the sequence call back into this object, so they are stopped both before a
// new showing and on destruction. The panels and the button are checked because they may already
// be gone by then.
void CubeCollapsedWindow::DOKill() {
    for (const auto& panel : {numberPanel, ratingPanel, rewardPanel}) {
        if (panel) engine::Tweens::Kill(panel->transform());
    }
    if (skipButton) engine::Tweens::Kill(skipButton->transform());
    mySequence.Kill();
}

}  // namespace Korvane
