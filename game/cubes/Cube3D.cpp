/*
 * Drives one numbered cube from its appearance to its merge or removal, with `state` deciding what
 * each event may do. Presses on the tap catcher go out as catch and release events, and Catch and
 * Release then switch the body between being held and being simulated. A contact with a cube of
 * equal number leads through MergeWith to Merger on both cubes, and OnMergerCubes is raised once
 * the merge time has passed. Awake has to run before Start, because Start uses the components
 * Awake looks up. Tweens and physics both move the cube, so the body is made kinematic before a
 * tween carries it.
 */
#include "game/cubes/Cube3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundNames.h"
#include "game/cubes/CollapsingCube.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeTexts.h"
#include "game/cubes/CubesMovementSystem.h"
#include "game/cubes/ObjectTapCatcher.h"
#include "game/shared/BoardLayout.h"
#include "game/shared/CubeMotion.h"
#include "game/shared/Constants.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {
namespace {

// Dereferences the settings on each call, so Data::GameSettings must be set before a cube starts.
const CubeMotion& Motion() { return Data::GameSettings->cubeMotion; }

// The share of a merge after which the pair overlaps enough to show one set of numbers.
constexpr float kPartnerLabelsShare = 0.5f;

}  // namespace

// defaultScale is taken here, before any tween touches the scale; later sizes are multiples of it.
void Cube3D::Awake() {
    texts = gameObject().GetComponentInChildren<CubeTexts>();
    rb = GetComponent<engine::Rigidbody>();
    objectTapCatcher = GetComponent<ObjectTapCatcher>();
    defaultScale = transform().localScale();
}

// The two listeners added here are taken off again in OnDestroy.
void Cube3D::Start() {
    objectTapCatcher->OnDown.Add(this, &Cube3D::RaiseCatch);
    objectTapCatcher->OnUp.Add(this, &Cube3D::RaiseRelease);
    Init();
    StartRoutine(WatchBoard());
}

void Cube3D::RaiseCatch() { Controllers::Events->OnCatch.Invoke(this); }

void Cube3D::RaiseRelease() { Controllers::Events->OnRelease.Invoke(this); }

// Changes the number together with the body material and the labels; writing the field alone would
// leave the cube showing its old number.
void Cube3D::SetNumber(int value) {
    number = value;
    for (const auto& renderer : renderersBody) {
        if (renderer) renderer->SetSharedMaterial(Data::CubePresets->GetMaterialByNumber(number));
    }
    if (texts) texts->SetNumber(number);
}

// Reads number and IsBornOfMerging as they stand when Start runs, so whoever creates the cube sets
// them before that. Only a cube born of merging is put into Idle here and pops in.
void Cube3D::Init() {
    SetNumber(number);
    if (IsBornOfMerging) {
        state = TypeState::Idle;
        StartRoutine(CubeScale(defaultScale.x * Motion().popInScale, Motion().popInSeconds));
    }
}

// Swells to `size`, waits exactly as long as that tween lasts, then returns to the default. Only
// the x scale is used, so the cube is taken to be equally scaled on all axes.
engine::Routine Cube3D::CubeScale(float size, float duration) {
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(transform(), size, duration);
    co_await engine::Wait{duration};
    engine::Tweens::Scale(transform(), defaultScale.x, Motion().scaleBackSeconds);
}

// A cube that fell through or was thrown over a side is dropped from play.
engine::Routine Cube3D::WatchBoard() {
    do {
        // Waits before the first check, so a new cube has one full interval to get onto the board.
        // A cube that leaves and comes back between two checks goes unnoticed.
        co_await engine::Wait{Motion().boardWatchSeconds};
    } while (OnBoard(transform().position()));
    // Called before Destroy, so the listener still receives a whole cube.
    if (onLeftBoard) onLeftBoard(*this);
    engine::Scene::Current().Destroy(gameObject());
}

bool Cube3D::OnBoard(engine::Vector3 position) const {
    // The side and end limits count as on the board, the floor height does not. With a half width
    // of 3, x = -3 is on and x = -3.1 is off.
    const BoardLayout& board = *Data::BoardLayout;
    return position.y > board.watchFloorY && std::abs(position.x) <= board.watchHalfWidth &&
           position.z >= board.watchNearZ && position.z <= board.watchFarZ;
}

void Cube3D::FixedUpdate() {
    if (state != TypeState::Idle) return;
    // Falling cubes get an extra downward push and rising ones are capped, sideways speed being
    // kept: with a cap of 5, a velocity of (1, 8, 2) becomes (1, 5, 2). Between -0.1 and the cap
    // nothing is changed.
    const engine::Vector3 velocity = rb->velocity();
    if (velocity.y < -0.1f) {
        rb->AddForce({0.0f, -Data::GameSettings->gravityBoosterForCubes, 0.0f}, engine::ForceMode::Force);
    } else if (velocity.y > Data::GameSettings->maxVelocityY) {
        rb->SetVelocity({velocity.x, Data::GameSettings->maxVelocityY, velocity.z});
    }
}

bool Cube3D::IsPlayers() const { return carriedByPlayer || engine::Time::time() < playersUntil; }

// Opens a window in game time: started at 10 s with a length of 2 s, it covers times up to but not
// including 12 s.
void Cube3D::StartPlayersChain() { playersUntil = engine::Time::time() + Motion().playerChainSeconds; }

void Cube3D::SetKinematic(bool value) {
    if (rb->isKinematic() != value) rb->SetKinematic(value);
}

// Refuses a cube in Start, Shot or Merger and then changes nothing; the caller learns of it by the
// false result.
bool Cube3D::Catch() {
    if (state == TypeState::Start || state == TypeState::Shot || state == TypeState::Merger) return false;
    state = TypeState::Catched;
    carriedByPlayer = true;
    // The alternative carrying steers the body by its velocity, so it stays dynamic.
    if (Data::Session.AlternativePhysics(*Data::GameSettings)) {
        rb->SetUseGravity(false);
    } else {
        SetKinematic(true);
    }
    if (Data::UserSettings.IsVibra) engine::Haptics::Instance().LightImpact();
    return true;
}

// Undoes what Catch did to the body in the same physics mode. The body must be dynamic again
// before the impulse, as a kinematic one does not answer to forces.
void Cube3D::Release(float downForce) {
    state = TypeState::Idle;
    if (Data::Session.AlternativePhysics(*Data::GameSettings)) {
        rb->SetUseGravity(true);
    } else {
        SetKinematic(false);
    }
    rb->AddForce({0.0f, -downForce, 0.0f}, engine::ForceMode::Impulse);
}

void Cube3D::Shot(float fireForce) {
    SetKinematic(false);
    const engine::Vector3 direction = engine::Normalized(forwardPoint->position() - transform().position());
    // Multiplying by the mass cancels it out of the acceleration, so light and heavy cubes leave
    // equally fast. A fireForce of 500 over one step of 0.02 s gives a speed of 10 whatever the
    // mass.
    rb->AddForce(direction * fireForce * rb->mass(), engine::ForceMode::Force);
    const float spin = Motion().shotSpin;
    const float spinX = engine::Random::Range(-spin, spin);
    const float spinY = engine::Random::Range(-spin, spin);
    const float spinZ = engine::Random::Range(-spin, spin);
    rb->AddTorque({spinX, spinY, spinZ}, engine::ForceMode::Force);
    StartRoutine(FinishShot(Motion().shotFlight));
}

// Start for a fixed time whatever the delay, then Shot for twice the delay.
engine::Routine Cube3D::FinishShot(float delay) {
    co_await engine::Wait{Motion().shotStartSeconds};
    state = TypeState::Shot;
    co_await engine::Wait{2.0f * delay};
    // A collision may have ended the shot or begun a merge during the wait; the check keeps this
    // routine from overwriting that newer state.
    if (state == TypeState::Shot) state = TypeState::Idle;
}

void Cube3D::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("BarrierTrigger")) transform().SetPosition(Data::BoardLayout->barrierReturnPoint);
}

void Cube3D::OnCollisionEnter(const engine::Collision& collision) {
    if (GameStateHolder::GameState() == TypeGameState::Pause) return;
    // A held cube starts no merge itself but still counts as a partner below, so the loose cube's
    // report is the one that merges the two.
    if (state == TypeState::Start || state == TypeState::Merger || state == TypeState::Catched) return;

    Cube3D* partner = collision.gameObject->GetComponent<Cube3D>();
    const bool partnerCanMerge = partner && (partner->state == TypeState::Shot || partner->state == TypeState::Idle ||
                                             partner->state == TypeState::Catched);
    if (partnerCanMerge && partner->number == number) {
        CubesMovementSystem* movement = Controllers::CubesMovementSystem.get();
        // While merges are held, a pair is only noted, unless either cube counts as the player's,
        // in which case it merges at once.
        if (movement && movement->mergeHold.holding() && !IsPlayers() && !partner->IsPlayers()) {
            movement->mergeHold.Note(*this, *partner);
        } else {
            MergeWith(*partner);
        }
        return;
    }
    Controllers::Audio->PlayCubeHit(Pellimor::SoundNames::cube_hit);
    // Hitting another cube without merging ends the shot early; hitting anything else leaves it in
    // flight.
    if (state == TypeState::Shot && partner) state = TypeState::Idle;
}

// Both cubes turn Merger at once, so the partner's own report of this contact is ignored.
void Cube3D::MergeWith(Cube3D& partner) {
    // Done while the partner is still Catched, as Merger below overwrites that state.
    if (partner.state == TypeState::Catched) Controllers::CubesMovementSystem->ResetCatch();
    Controllers::Audio->PlayCubeHit(Pellimor::SoundNames::rising_combo);
    const engine::Vector3 midpoint = (transform().position() + partner.transform().position()) * 0.5f;
    // One player's cube is enough to mark both, so the flag reads the same from either side of the
    // pair.
    mergeByPlayer = partner.mergeByPlayer = IsPlayers() || partner.IsPlayers();
    Merger(midpoint, &partner);
    partner.Merger(midpoint, this);
    // One set of numbers once the two bodies overlap, the partner's would fight with these; till
    // then the partner keeps its own, so it never shows as a blank cube beside its twin.
    engine::Tweens::DelayedCall(durationMerge * kPartnerLabelsShare, [other = engine::Ref<Cube3D>(partner)] {
        if (other && other->texts) other->texts->HideAtOnce();
    });
    // Real time, so a change of the time scale does not stretch the merge.
    engine::Tweens::DelayedCall(durationMerge, [self = engine::Ref<Cube3D>(this), other = engine::Ref<Cube3D>(partner)] {
        // Either cube may be gone by now, so listeners can be handed a null pointer.
        Controllers::Events->OnMergerCubes.Invoke(self.get(), other.get());
    });
}

void Cube3D::Merger(engine::Vector3 position, Cube3D*) {
    state = TypeState::Merger;
    mergeStartPosition = transform().position();
    mergeStartRotation = transform().rotation();
    SetKinematic(true);
    gameObject().SetLayer(engine::Physics::NameToLayer(Constants::LayerCubesMergerName));
    // Clears an unfinished pop-in or return move, which would otherwise pull the same transform
    // against the merge tweens.
    KillTweens();
    // The growth starts a third of the way in and lasts a full durationMerge. For 0.3 s it runs
    // from 0.1 s to 0.4 s, beyond the end of the move at 0.3 s.
    startScaleTime = durationMerge / 3.0f;
    sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::LookAt(transform(), position, durationMerge * 0.5f).SetEase(engine::Ease::OutFlash))
        .Join(engine::Tweens::Move(transform(), position, durationMerge).SetEase(engine::Ease::InFlash))
        .Insert(startScaleTime, engine::Tweens::Scale(transform(), defaultScale.x * Motion().mergeGrowScale, durationMerge));
    const CubeMotion& motion = Motion();
    for (const auto& renderer : renderersBody) {
        if (!renderer || !renderer->material()) continue;
        // Read before the flash begins, so the second tween can bring back exactly this colour.
        const engine::Color own = renderer->material()->color;
        const auto get = [](engine::MeshRenderer& r) { return r.material()->color; };
        const auto set = [](engine::MeshRenderer& r, engine::Color color) { r.material()->color = color; };
        engine::Tweens::To(*renderer, get, set, glm::mix(own, endMaterial, motion.mergeFlashShare),
                           durationMerge * motion.mergeFlashRise);
        // The delay equals the length of the rise, so the two colour tweens follow each other
        // without overlapping.
        engine::Tweens::To(*renderer, get, set, own, durationMerge * motion.mergeFlashFall)
            .SetDelay(durationMerge * motion.mergeFlashRise);
    }
}

// The broken-up cube takes this cube's position, rotation and material, so it is made before the
// cube is destroyed.
void Cube3D::Die(bool isCreateCollapsingCube) {
    const GameSettings& settings = *Data::GameSettings;
    if (isCreateCollapsingCube && settings.UseCollapsingCube) {
        CollapsingCube* collapsing = engine::Scene::Current().Instantiate(
            settings.collapsingCubeTemplate, transform().position(), transform().rotation());
        if (collapsing) collapsing->SetMaterial(Data::CubePresets->GetMaterialByNumber(number));
    }
    engine::Scene::Current().Destroy(gameObject());
}

bool Cube3D::CanBeTarget() const { return state == TypeState::Idle && !clearing; }

void Cube3D::GoToStartPosition(engine::Vector3 position, std::function<void()> callback) {
    SetKinematic(true);
    KillTweens();
    sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(Motion().returnDelaySeconds)
        .Append(engine::Tweens::Move(transform(), position, Motion().returnSeconds).SetEase(engine::Ease::OutFlash))
        .AppendCallback([this, callback = std::move(callback)] {
            SetKinematic(false);
            if (callback) callback();
        });
}

void Cube3D::MovePosition(engine::Vector3 destination) { rb->MovePosition(destination); }

void Cube3D::Pause(bool pause) {
    if (pause) {
        SetKinematic(true);
        savedSpeed = rb->velocity();
        savedAngularSpeed = rb->angularVelocity();
    } else {
        SetKinematic(false);
        rb->SetVelocity(savedSpeed);
        rb->SetAngularVelocity(savedAngularSpeed);
    }
}

// Needs both calls: the first reaches tweens started directly on the transform, the second the
// stored sequence with its callbacks.
void Cube3D::KillTweens() {
    engine::Tweens::Kill(transform());
    sequence.Kill();
}

void Cube3D::OnDestroy() {
    if (objectTapCatcher) {
        objectTapCatcher->OnDown.Remove(this, &Cube3D::RaiseCatch);
        objectTapCatcher->OnUp.Remove(this, &Cube3D::RaiseRelease);
    }
    // The return sequence's callback holds a bare `this`, so it must not outlive the cube.
    KillTweens();
}

}  // namespace Korvane
