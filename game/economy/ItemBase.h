#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Korvane {

// A collectible item that reward tables drop: a physical object that ends up in the inventory.
class ItemBase : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;

protected:
    void Awake() override;
    void Start() override {}
    // What collecting the item does.
    virtual void AddInInventory() = 0;
};

}  // namespace Korvane
