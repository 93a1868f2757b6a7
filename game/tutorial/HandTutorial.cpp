/*
 * Runs a looping demonstration of press and release until the pointer goes down. Update starts
 * each leg with Move, whose tween ends in NextPoint, whose sequence ends in EndNextPoint; that
 * picks the next point and raises isChangedDirection, which lets Update start another leg. TurnOn
 * and TurnOff open and close the loop through active, and Cover hides the visible parts without
 * ending it.
 */
#include "game/tutorial/HandTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/shared/Controllers.h"
#include "game/shared/GameStateHolder.h"
#include "game/tutorial/Tutorial.h"

namespace Korvane {
namespace {

// How far from the press point (across the board) a cube counts as the one the hand presses.
constexpr float kPressReach = 1.0f;

}  // namespace

void HandTutorial::TurnOn() {
    root->SetLocalScale(engine::Vector3(0.0f));
    root->gameObject().SetActive(true);
    // Update does nothing until this half second of growing is over, since active is set only in
    // the callback. Set earlier, it would let Move kill this tween and leave the hand part-grown.
    engine::Tweens::Scale(*root, 1.0f, 0.5f).SetEase(engine::Ease::InFlash).OnComplete([this] {
        active = true;
        isChangedDirection = true;
    });
    currentPoint = 0;
    if (hint) hint->SetActive(true);
    Tutorial::instance->CreateMessageDragAndDrop();
}

void HandTutorial::Update() {
    if (!active) return;
    Cover(GameStateHolder::GameState() == TypeGameState::Pause);
    if (covered_) return;  // a press now is meant for what covers the board
    if (engine::Input::GetPointerDown()) {
        TurnOff();
    } else if (isChangedDirection && (currentPoint != 0 || PressCubeReady())) {
        Move();
    }
}

// Measures across x and z only, ignoring height, and lets the first cube in reach decide. A cube
// 0.6 off in x and 0.8 in z is 1.0 away and still counts; while it is in Start or Shot, the hand
// waits.
bool HandTutorial::PressCubeReady() const {
    if (!Controllers::Level || points.empty()) return true;
    const engine::Vector3 press = points[0]->position();
    for (const auto& ref : Controllers::Level->cubes()) {
        const Cube3D* cube = ref.get();
        if (!cube) continue;
        const engine::Vector3 at = cube->transform().position();
        if (glm::length(engine::Vector2{at.x - press.x, at.z - press.z}) > kPressReach) continue;
        return cube->state != Cube3D::TypeState::Start && cube->state != Cube3D::TypeState::Shot;
    }
    return true;
}

void HandTutorial::Cover(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    for (const auto& part : {hand_root, circle}) {
        if (part) part->gameObject().SetActive(!covered);
    }
    if (hint) hint->SetActive(!covered);
}

void HandTutorial::Move() {
    // Lowered at once, or Update would start the same leg again each frame while the tween runs.
    isChangedDirection = false;
    engine::Tweens::Kill(*root);
    const engine::Vector3 target = points[static_cast<std::size_t>(currentPoint)]->position();
    engine::Tweens::Move(*root, target, durationMove).SetEase(engine::Ease::OutFlash).OnComplete([this] { NextPoint(); });
}

void HandTutorial::NextPoint() {
    mySequence.Kill();
    mySequence = engine::Tweens::Sequence();
    if (currentPoint == 0) {
        // The press plays in turn, 0.25 s for the hand and then 0.7 s for the circle; the release
        // below joins its two tweens and so lasts only the longer one, 0.5 s.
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
    if (hint) hint->SetActive(false);
    engine::Tweens::Scale(*root, 0.0f, 0.3f).OnComplete([hidden = root] {
        if (hidden) hidden->gameObject().SetActive(false);
    });
}

void HandTutorial::OnDestroy() {
    mySequence.Kill();
    // The callbacks set in TurnOn and Move capture this, so their tweens must not outlive the
    // component.
    for (const auto& part : {root, hand_root, circle}) {
        if (part) engine::Tweens::Kill(*part);
    }
}

}  // namespace Korvane
