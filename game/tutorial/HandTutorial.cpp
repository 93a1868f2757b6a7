#include "game/tutorial/HandTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/tutorial/Tutorial.h"

namespace Korvane {

void HandTutorial::TurnOn() {
    root->SetLocalScale(engine::Vector3(0.0f));
    root->gameObject().SetActive(true);
    engine::Tweens::Scale(*root, 1.0f, 0.5f).SetEase(engine::Ease::InFlash).OnComplete([this] {
        active = true;
        isChangedDirection = true;
    });
    currentPoint = 0;
    Tutorial::instance->CreateMessageDragAndDrop();
}

void HandTutorial::Update() {
    if (!active) return;
    if (engine::Input::GetPointerDown()) {
        TurnOff();
    } else if (isChangedDirection) {
        Move();
    }
}

void HandTutorial::Move() {
    isChangedDirection = false;
    engine::Tweens::Kill(*root);
    const engine::Vector3 target = points[static_cast<std::size_t>(currentPoint)]->position();
    engine::Tweens::Move(*root, target, durationMove).SetEase(engine::Ease::OutFlash).OnComplete([this] { NextPoint(); });
}

void HandTutorial::NextPoint() {
    mySequence.Kill();
    mySequence = engine::Tweens::Sequence();
    if (currentPoint == 0) {
        mySequence.Append(engine::Tweens::Scale(*hand_root, 0.75f, 0.25f).SetEase(engine::Ease::InFlash))
            .Append(engine::Tweens::Scale(*circle, 1.0f, 0.7f).SetEase(engine::Ease::OutBack))
            .AppendCallback([this] { EndNextPoint(); });
    } else if (currentPoint == 1) {
        mySequence.Append(engine::Tweens::Scale(*hand_root, 1.0f, 0.5f).SetEase(engine::Ease::Linear))
            .Join(engine::Tweens::Scale(*circle, 0.0f, 0.3f).SetEase(engine::Ease::InFlash))
            .AppendCallback([this] { EndNextPoint(); });
    }
}

void HandTutorial::EndNextPoint() {
    isChangedDirection = true;
    currentPoint += 1;
    if (currentPoint >= static_cast<int>(points.size())) currentPoint = 0;
}

void HandTutorial::TurnOff() {
    active = false;
    engine::Tweens::Scale(*root, 0.0f, 0.3f).OnComplete([hidden = root] {
        if (hidden) hidden->gameObject().SetActive(false);
    });
}

void HandTutorial::OnDestroy() {
    mySequence.Kill();
    for (const auto& part : {root, hand_root, circle}) {
        if (part) engine::Tweens::Kill(*part);
    }
}

}  // namespace Korvane
