/*
 * Runs a rewind offer from catch to expiry. A catch drops the former offer and may take a
 * snapshot, the release of that same cube opens the offer, and the per-frame update either closes
 * it or sets whether the button can be pressed. A press restores the snapshot, charges the price
 * and announces the rewind. dropped_ is true only while snapshot_ holds a value, and the code that
 * tests dropped_ before using snapshot_ relies on that.
 */
#include "game/rewind/RewindController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/ui/UIStatusBarMenu.h"

namespace Korvane {
namespace {

constexpr float kFlashAlpha = 0.45f;
constexpr float kFlashSeconds = 0.45f;

}  // namespace

void RewindController::Start() {
    Controllers::Events->OnCatch.Add(this, &RewindController::Caught);
    Controllers::Events->OnRelease.Add(this, &RewindController::Released);
    if (press) press->onClick.Add(this, [this] { Rewind(); });
    ShowButton(false);
}

void RewindController::OnDestroy() {
    if (!Controllers::Events) return;
    Controllers::Events->OnCatch.Remove(this, &RewindController::Caught);
    Controllers::Events->OnRelease.Remove(this, &RewindController::Released);
}

int RewindController::Price() const { return rewinds_ == 0 ? 0 : Data::GameSettings->rewindPrice; }

// Every catch starts a new shot: the last one can no longer be taken back.
void RewindController::Caught(Cube3D* cube) {
    Forget();
    // Take may still refuse because something else is moving; snapshot_ then stays empty and the
    // release offers nothing.
    if (cube && (cube->state == Cube3D::TypeState::Idle || cube->state == Cube3D::TypeState::Catched)) {
        snapshot_ = ShotSnapshot::Take(*cube, boxes.get());
    }
}

void RewindController::Released(Cube3D* cube) {
    // A second release is ignored as well, so droppedAt_ keeps the time of the first.
    if (!snapshot_ || dropped_ || snapshot_->caught().get() != cube) return;
    dropped_ = true;
    droppedAt_ = engine::Time::time();
    ShowButton(true);
}

void RewindController::Update() {
    if (!dropped_) return;
    // Both must hold: with rewindSeconds at 5 and a board that settles after 8 seconds, the offer
    // ends at 8. No cube is excepted here, so the dropped one must be idle too.
    const bool over = engine::Time::time() - droppedAt_ >= Data::GameSettings->rewindSeconds &&
                      BoardAtRest(gameObject().scene(), nullptr, boxes.get());
    if (over || !snapshot_->CanRestore(boxes.get())) {
        Forget();
        return;
    }
    if (press) press->SetInteractable(Data::Inventory->Coins >= Price());
}

bool RewindController::Rewind() {
    // Read before rewinds_ goes up: the first rewind costs 0, but after the increment Price()
    // would return rewindPrice.
    const int price = Price();
    if (!dropped_ || !snapshot_->CanRestore(boxes.get()) || Data::Inventory->Coins < price) return false;
    snapshot_->Restore(gameObject().scene());
    ++rewinds_;
    // Paid after the restore, which overwrites the inventory and would hand the coins back. The
    // event follows for the same reason: PlayRecords adds the rewind and its price to the totals
    // just restored.
    if (price > 0) Data::Inventory->SpendCoins(price);
    Controllers::Events->OnRewind.Invoke(price);
    Forget();
    PlayEffect();
    return true;
}

void RewindController::Forget() {
    snapshot_.reset();
    dropped_ = false;
    ShowButton(false);
}

void RewindController::ShowButton(bool shown) {
    if (!button) return;
    button->SetActive(shown);
    if (!shown || !priceLabel) return;
    const int price = Price();
    priceLabel->SetText(price == 0 ? "FREE" : UIStatusBarMenu::CoinsText(price));
    engine::Tweens::Kill(button->transform());
    button->transform().SetLocalScale(engine::Vector3(0.6f));
    engine::Tweens::Scale(button->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
}

// A pale flash that drains away, with the sweep of a menu closing: the board went back.
void RewindController::PlayEffect() {
    if (Controllers::Audio) Controllers::Audio->Play(Pellimor::SoundNames::close_menu);
    if (!effect) return;
    auto* image = effect->GetComponent<engine::Image>();
    if (!image) return;
    effect->SetActive(true);
    engine::Tweens::Kill(image);
    image->SetAlpha(kFlashAlpha);
    // The object may be gone by the time the fade ends, so the captured reference is tested again.
    engine::Tweens::Fade(*image, 0.0f, kFlashSeconds).OnComplete([shown = effect] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace Korvane
