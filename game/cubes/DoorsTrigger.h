#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Korvane {

class Door;

// Opens its door while cubes pass through the zone. It counts nothing: the first cube to leave
// closes the door.
class DoorsTrigger : public engine::Behaviour {
public:
    engine::Ref<Door> door;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Korvane
