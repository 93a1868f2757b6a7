#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Rigidbody;
class Routine;
}  // namespace engine

namespace Korvane {

class CubeTexts;
class ObjectTapCatcher;

// One numbered cube on the board: its state, physics, contacts and merge animation.
class Cube3D : public engine::Behaviour {
public:
    enum class TypeState : std::int32_t { Start = 0, Shot = 1, Idle = 2, Merger = 3, Catched = 4 };

    int number = 2;
    TypeState state = TypeState::Start;
    // The level is about to clear this cube: it is no merge target any more.
    bool clearing = false;

    // Template values.
    float durationMerge = 0.4f;
    std::vector<engine::Ref<engine::MeshRenderer>> renderersBody;  // entries may be empty
    engine::Ref<engine::Transform> forwardPoint;                   // ahead of the cube: the shot direction
    engine::Color endMaterial{1.0f};                               // what the body fades to while merging

    engine::Ref<CubeTexts> texts;
    engine::Ref<engine::Rigidbody> rb;
    // Made by a merge: starts Idle and pops in.
    bool IsBornOfMerging = false;
    engine::Vector3 defaultScale{1.0f};
    // Told by the cube that fell off the board, just before it goes; its board drops it from play.
    std::function<void(Cube3D&)> onLeftBoard;

    // The player's part in the board: a cube the player has carried is the player's for good; a
    // cube born of the player's merge is the player's for a moment, while its jump may set off the
    // next merge of the chain (for the tuning's cubeMotion.playerChainSeconds).
    bool carriedByPlayer = false;
    float playersUntil = -1.0f;  // game time
    // Whether the merge this cube is in was the player's, judged at the contact.
    bool mergeByPlayer = false;
    // Where the cube was when its merge began, touching its partner: a merging pair is saved
    // there, so a restored board makes (and credits) the merge again.
    engine::Vector3 mergeStartPosition{0.0f};
    engine::Quaternion mergeStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool IsPlayers() const;
    // Marks a cube born of the player's merge.
    void StartPlayersChain();

    void SetKinematic(bool value);
    // Fires the cube along its forward direction with a random spin.
    void Shot(float fireForce);
    // Pulls the cube into the merge point; the partner is not needed.
    void Merger(engine::Vector3 position, Cube3D* cube);
    // Leaves a collapsing cube behind when asked and allowed, and goes away.
    void Die(bool isCreateCollapsingCube);
    bool CanBeTarget() const;
    void GoToStartPosition(engine::Vector3 position, std::function<void()> callback);
    void MovePosition(engine::Vector3 destination);
    // Picks the cube up, unless it is still coming in or merging; says whether it is now held.
    bool Catch();
    // Both cubes turn Merger at once and become one after durationMerge.
    void MergeWith(Cube3D& partner);
    // Lets the held cube fall, pushed down by `downForce`.
    void Release(float downForce);
    // Freezes or unfreezes the body, keeping its velocities.
    void Pause(bool pause);
    // The number and its looks (body colour, face labels) at once, so a cube made during a frame
    // is drawn numbered on that very frame, not blank until its first update.
    void SetNumber(int value);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

private:
    void Init();
    engine::Routine CubeScale(float size, float duration);
    engine::Routine WatchBoard();
    engine::Routine FinishShot(float delay);
    bool OnBoard(engine::Vector3 position) const;
    void KillTweens();
    void RaiseCatch();
    void RaiseRelease();

    engine::Ref<ObjectTapCatcher> objectTapCatcher;
    engine::Vector3 savedSpeed{0.0f};
    engine::Vector3 savedAngularSpeed{0.0f};
    engine::Sequence sequence;
    float startScaleTime = 0.0f;
};

}  // namespace Korvane
