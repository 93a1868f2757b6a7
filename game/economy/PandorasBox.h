#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Korvane {

class ObjectTapCatcher;

// The box of surprises on the board: it grows into view, takes items, glows and pulses once full
// and, tapped, jumps, bursts open and charges its price.
class PandorasBox : public engine::Behaviour {
public:
    enum class TypeState { Show = 0, Idle = 1, Full = 2, Open = 3, Pause = 4 };

    // Set in the scene.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> body;       // pulses while full; the burst comes out of it
    engine::Ref<engine::Transform> lootblock;  // grows as the box opens
    engine::Ref<engine::GameObject> tapZone;   // shown only while full
    engine::Ref<engine::GameObject> effect;    // the glow of a full box

    engine::Vector3 sizeEnd{0.2f};  // growth of the body in one pulse
    float duration = 0.5f;          // seconds of half a pulse
    engine::Ease ease = engine::Ease::Linear;
    std::vector<int> loots;  // cube numbers the box drops
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<ObjectTapCatcher> objectTapCatcher;
    TypeState state = TypeState::Show;
    bool isShowTutorialWindow = false;
    // What the opening charged: the price, or less if a rewind has since spent part of it.
    int coinsPaid = 0;

    engine::Routine Show();
    // A small gulp for each item added while the box waits.
    void AnimAddItem();
    void Activation();
    void OnDown_Handler();
    // Two or three numbers that merge with the board: the record cube halved a few times.
    void SetLootInBox();
    // How the board drops a cube of a number just above a point; the box's owner knows the board.
    using DropCube = std::function<void(int number, engine::Vector3 position)>;
    void CreateLoot(const DropCube& dropCube);
    void ShowTutorialWindow() { isShowTutorialWindow = true; }
    void HideTutorialWindow() { isShowTutorialWindow = false; }
    void Die();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    engine::Routine WaitWhilePaused();
    void Burst();
};

}  // namespace Korvane
