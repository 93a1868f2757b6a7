/*
 * Brings a panel in by moving and scaling it together, then takes it out the same way and destroys
 * its object. Awake must run before OnEnable, because it saves the placed height in endY before
 * moving the panel to startY.
 */
#include "game/tutorial/MessagesTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/shared/Controllers.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {

void MessagesTutorial::Awake() {
    engine::Vector3 position = transform().localPosition();
    endY = position.y;
    position.y = startY;
    transform().SetLocalPosition(position);
    transform().SetLocalScale(engine::Vector3(0.0f));
}

void MessagesTutorial::OnEnable() {
    Controllers::Audio->Play(Pellimor::SoundNames::open_messages);
    engine::Tweens::MoveLocalY(transform(), endY, 0.4f);
    engine::Tweens::Scale(transform(), 1.0f, 0.4f).SetEase(engine::Ease::InFlash).OnComplete([this] {
        // A tap that comes with the panel is not yet meant for it.
        engine::Tweens::DelayedCall(0.5f, [self = engine::Ref(this)] {
            // The delayed call is not made on this transform, so it tests a Ref in case the panel
            // has gone by then.
            if (self) self->isActive = true;
        });
    });
}

void MessagesTutorial::Update() {
    if (!engine::Input::GetPointerDown() || !isActive || isDie) return;
    // Set first, so that a second tap during the 0.3 second exit cannot lift the pause or play the
    // sound again.
    isDie = true;
    GameStateHolder::Current().Pause(false);
    Controllers::Audio->Play(Pellimor::SoundNames::close_messages);
    engine::Tweens::MoveLocalY(transform(), startY, 0.3f);
    engine::Tweens::Scale(transform(), 0.0f, 0.3f).SetEase(engine::Ease::InFlash).OnComplete([this] {
        gameObject().scene().Destroy(gameObject());
    });
}

void MessagesTutorial::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace Korvane
