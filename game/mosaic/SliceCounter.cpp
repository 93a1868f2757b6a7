#include "game/mosaic/SliceCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/helpers/HelperFunctions.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicProgress.h"

namespace Korvane {

void SliceCounter::Awake() {
    Controllers::SliceCounter = this;
    Empty();
}

// Clearing isCompleted lets Changed take points again. maxValue stays, so the next piece has the
// same price.
void SliceCounter::Empty() {
    counter = 0;
    currentFillAmount = 0.0f;
    fillAmount = 0.0f;
    isCompleted = false;
    UpdateText();
    UpdateIndicator();
}

void SliceCounter::Start() { Controllers::Events->OnChangedSliceCounter.Add(this, &SliceCounter::Changed); }

void SliceCounter::OnDisable() {
    if (Controllers::Events) Controllers::Events->OnChangedSliceCounter.Remove(this, &SliceCounter::Changed);
}

void SliceCounter::OnDestroy() {
    mySequence.Kill();
    tweenFillAmount.Kill();
}

void SliceCounter::InitializeCounter(int pricePiece) {
    maxValue = pricePiece;
    // Points banked while the last picture was full go towards this one; a full bank earns at once.
    if (maxValue > 0) counter = std::min(counter, maxValue);
    isCompleted = maxValue > 0 && counter >= maxValue;
    UpdateText();
    UpdateIndicator();
}

void SliceCounter::RestoreCounter(int value) {
    if (maxValue <= 0) return;
    counter = std::clamp(value, 0, maxValue);
    isCompleted = !IsBanking() && counter >= maxValue;
    UpdateText();
    UpdateIndicator();
    MosaicProgress::StoreSliceCounter(counter);
}

bool SliceCounter::IsBanking() const { return Controllers::MosaicCounter && Controllers::MosaicCounter->IsCompleted(); }

void SliceCounter::Changed(int value) {
    // Without a picture to pay for there is nothing to collect towards.
    if (maxValue <= 0 || isCompleted) return;
    counter = static_cast<int>(std::min<long long>(static_cast<long long>(counter) + value, maxValue));
    // Points come with nearly every merge: they ride along with the next write (a piece earned,
    // the autosave, going to the background) instead of costing a disk write each.
    MosaicProgress::StageSliceCounter(counter);
    // While every missing piece is earned, the points wait out of sight, up to one piece's worth,
    // for the next picture: no merge is worth nothing, and no piece is earned with nowhere to go.
    if (IsBanking()) return;
    isCompleted = counter >= maxValue;
    UpdateText();
    UpdateIndicator();
    Pulse();
}

void SliceCounter::Pulse() {
    if (!rootSliceCounter) return;
    engine::Transform& root = *rootSliceCounter;
    // A pulse cut short leaves the root partly enlarged, so each new one starts from normal size.
    root.SetLocalScale(engine::Vector3{1.0f});
    // The fade-outs are started from a callback and are not part of mySequence, so killing the
    // sequence alone would leave them running against the new flash.
    for (const auto& glow : uiIlluminations) {
        if (glow) engine::Tweens::Kill(glow.get());
    }
    mySequence.Kill();
    mySequence = engine::Tweens::Sequence().Append(engine::Tweens::Scale(root, 1.06f, 0.2f).SetEase(engine::Ease::OutBounce));
    auto glowFlash = [](const engine::Ref<engine::Image>& glow, float in, float out) {
        return engine::Tweens::Fade(*glow, 1.0f, in).OnComplete([glow, out] {
            if (glow) engine::Tweens::Fade(*glow, 0.0f, out);
        });
    };
    if (uiIlluminations[0]) mySequence.Insert(0.0f, glowFlash(uiIlluminations[0], 0.15f, 0.5f));
    if (uiIlluminations[1]) mySequence.Insert(0.0f, glowFlash(uiIlluminations[1], 0.2f, 0.4f));
    mySequence.Append(engine::Tweens::Scale(root, 1.0f, 0.3f)).OnComplete([self = engine::Ref<SliceCounter>(this)] {
        if (self && self->rootSliceCounter) self->rootSliceCounter->SetLocalScale(engine::Vector3{1.0f});
    });
}

void SliceCounter::UpdateIndicator() {
    fillAmount = maxValue > 0 ? std::min(GameHelpers::HelperFunctions::Normalize(static_cast<float>(counter), 0.0f,
                                                                                    static_cast<float>(maxValue)),
                                         1.0f)
                              : 0.0f;
    tweenFillAmount.Kill();
    if (!uiIndicator) return;
    const float from = uiIndicator->fillAmount();
    currentFillAmount = from;
    tweenFillAmount = engine::Tweens::To<float>(
        [this] { return currentFillAmount; }, [this](float v) { currentFillAmount = v; }, fillAmount, kFillSeconds);
    tweenFillAmount.SetTarget(this).OnUpdate([self = engine::Ref<SliceCounter>(this)] {
        if (!self || !self->uiIndicator) return;
        self->uiIndicator->SetFillAmount(self->currentFillAmount);
        if (self->isCompleted && self->uiIndicator->fillAmount() >= 1.0f && !self->completedRoutine.running()) {
            self->completedRoutine = self->StartRoutine(self->Completed(kCompletedDelay));
        }
    });
}

engine::Routine SliceCounter::Completed(float delay) {
    co_await engine::Wait(delay);
    // Comes before the event, so listeners find the counter at zero and open to new points.
    Empty();
    // Written together with the earned piece, so a crash can neither lose nor double it.
    MosaicProgress::StageSliceCounter(0);
    Controllers::Events->OnChangedMosaicCounter.Invoke(1);
}

void SliceCounter::UpdateText() {
    using GameHelpers::HelperFunctions;
    if (uiTextIndicator) {
        uiTextIndicator->SetText(HelperFunctions::FormatLongNumber(counter) + "/" + HelperFunctions::FormatLongNumber(maxValue));
    }
    SetShown(isShown);
}

void SliceCounter::Show() { SetShown(true); }
void SliceCounter::Hide() { SetShown(false); }

// A counter with no price stays out of sight whatever asks for it.
void SliceCounter::SetShown(bool shown) {
    // The request is remembered even while there is no price, so the counter appears once
    // InitializeCounter sets one.
    isShown = shown;
    const bool visible = shown && maxValue > 0;
    if (uiTextIndicator) uiTextIndicator->SetEnabled(visible);
    if (uiBackground) uiBackground->SetEnabled(visible);
    if (uiIndicator) uiIndicator->SetEnabled(visible);
}

}  // namespace Korvane
