/*
 * Plays the timed celebration of a finished picture. MosaicIsCollected puts the window back to its
 * hidden start, then starts the PlayScenario coroutine, which steps through confetti, panels,
 * reward cubes and a tap before it hands control back through the callback. Both share the scene's
 * panels and icons, so the reset and the stop of an earlier run must come before a new one begins.
 */
#include "game/mosaic/ScenarioMosaicIsCollected.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/Inventory.h"
#include "game/economy/RewardCreating.h"
#include "game/mosaic/Mosaic.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicData.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"

namespace Korvane {

using engine::Ease;
namespace Tweens = engine::Tweens;

void ScenarioMosaicIsCollected::Awake() { Controllers::ScenarioMosaicIsCollected = this; }

void ScenarioMosaicIsCollected::Update() {
    if (debugPanel && debugPanel->activeInHierarchy() && engine::Input::GetKeyDown(engine::Key::Space)) {
        const Mosaic* picture = Controllers::MosaicController ? Controllers::MosaicController->CurrentMosaic() : nullptr;
        MosaicIsCollected(picture ? picture->Data()->Title() : std::string(),
                          MosaicController::RewardCubesFor(Data::Inventory->Statistics.RecordBreakingCube()), nullptr);
    }
}

void ScenarioMosaicIsCollected::MosaicIsCollected(const std::string& title, std::vector<int> rewardCubes,
                                                  std::function<void()> callback) {
    ResetWindow();
    if (pictureName) pictureName->SetText(title);
    // A run still in progress is stopped so that two never move the same panels; the stopped run
    // does not reach its callback.
    StopRoutine(routine);
    routine = StartRoutine(PlayScenario(std::move(rewardCubes), std::move(callback)));
}

void ScenarioMosaicIsCollected::ResetWindow() {
    // Running tweens are killed first, or they would go on overwriting the values set here.
    if (background) Tweens::Kill(background.get());
    for (const auto& panel : {headPanel, chestPanel}) {
        if (!panel) continue;
        Tweens::Kill(panel->transform());
        panel->transform().SetLocalScale(engine::Vector3{0.0f});
    }
    if (uiTextTapToContinue) uiTextTapToContinue->SetActive(false);
    // The icons wait at zero scale on the chest, so that later they seem to fly out of it.
    for (const auto& icon : iconCubeRewards) {
        Tweens::Kill(icon->transform());
        icon->transform().SetLocalScale(engine::Vector3{0.0f});
        icon->transform().SetPosition(targetChest->transform().position());
    }
}

engine::Routine ScenarioMosaicIsCollected::PlayScenario(std::vector<int> rewardCubes, std::function<void()> callback) {
    co_await engine::Wait(0.5f);
    for (const auto& effect : confetti) {
        // Reduced motion skips only the particles; the waits around them stay the same.
        if (effect && !Data::UserSettings.IsReduceMotion) effect->Play();
    }
    co_await engine::Wait(2.5f);

    Tweens::Fade(*canvasForeground, 0.0f, 0.3f);
    canvasForeground->SetBlocksRaycasts(false);
    uiWindow->SetActive(true);
    background->SetAlpha(0.0f);
    Tweens::Fade(*background, kBackgroundAlpha, 0.9f);
    co_await engine::Wait(0.8f);

    Tweens::Scale(headPanel->transform(), 1.0f, 0.35f).SetEase(Ease::OutBounce);
    co_await engine::Wait(0.35f);
    Tweens::Scale(chestPanel->transform(), 1.0f, 0.4f).SetEase(Ease::OutBounce);
    co_await engine::Wait(0.4f);

    // The index doubles as the cube type, so the order of rewardCubes must match TypeCube. Entries
    // past the third are ignored.
    RewardCreating& rewards = *Controllers::RewardCreating;
    for (std::size_t i = 0; i < rewardCubes.size() && i < 3; ++i) {
        rewards.SetRewardCube(static_cast<RewardCreating::TypeCube>(i), rewardCubes[i]);
    }

    // Icon i flies to nest i, so there must be at least as many nests as icons. The 0.4 s wait is
    // shorter than the 0.5 s flight, so the flights overlap.
    for (std::size_t i = 0; i < iconCubeRewards.size(); ++i) {
        engine::Transform& icon = iconCubeRewards[i]->transform();
        Tweens::Scale(icon, 1.0f, 0.8f).SetEase(Ease::OutBounce);
        Tweens::Move(icon, targetNestRewards[i]->transform().position(), 0.5f).SetEase(Ease::InFlash);
        co_await engine::Wait(0.4f);
    }
    co_await engine::Wait(0.5f);

    uiTextTapToContinue->SetActive(true);
    co_await engine::WaitUntil([] { return engine::Input::GetPointerDown(); });
    uiTextTapToContinue->SetActive(false);
    Tweens::Scale(headPanel->transform(), 0.0f, 0.35f).SetEase(Ease::InBounce);
    Tweens::Scale(chestPanel->transform(), 0.0f, 0.4f).SetEase(Ease::InBounce);
    co_await engine::Wait(0.4f);

    Tweens::Fade(*background, 0.0f, 0.7f);
    for (const auto& icon : iconCubeRewards) {
        engine::Transform& transform = icon->transform();
        Tweens::Kill(transform);
        Tweens::Move(transform, targetEndMove->transform().position(), 0.5f)
            .SetEase(Ease::OutFlash)
            .OnComplete([icon] {
                // The icon is captured by reference handle and tested again, as it may be gone
                // when the flight ends.
                if (icon) Tweens::Scale(icon->transform(), 0.0f, 0.3f);
            });
        co_await engine::Wait(0.6f);
    }

    uiWindow->SetActive(false);
    Tweens::Fade(*canvasForeground, 1.0f, 0.3f);
    canvasForeground->SetBlocksRaycasts(true);
    if (callback) callback();
}

}  // namespace Korvane
