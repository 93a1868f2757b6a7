#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Korvane {

// The chest that flying coins land in. It stands open while any coin is on its way and closes
// when the last one has arrived.
class Chest : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> anchor;  // where the coins fly to

    int itemsCounter = 0;  // coins on their way
    int itemsReceived = 0;  // the coins' value that has arrived, all told
    bool isOpen = false;

    // A coin has set off.
    void AddItem();
    // A coin worth `value` has arrived.
    void RemoveItem(int value = 1);
    void Open();
    void Close();

    void Awake() override;
};

}  // namespace Korvane
