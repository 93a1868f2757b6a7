#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/shared/PointerData.h"
#include "game/shared/TypeLocation.h"

namespace engine {
class GameObject;
}

namespace Korvane {

class Cube3D;

// The game-wide events. One holder is made per scene start and reached as Controllers::Events.
class EventController {
public:
    using Event = engine::Event<>;
    using IntEvent = engine::Event<int>;
    using StringEvent = engine::Event<std::string>;
    using Vector2Event = engine::Event<engine::Vector2>;
    using PointerDataEvent = engine::Event<PointerData>;
    using IntVector2Event = engine::Event<int, engine::Vector2>;
    using MergerCubes = engine::Event<Cube3D*, Cube3D*>;
    using Cube3DEvent = engine::Event<Cube3D*>;
    using LocationEvent = engine::Event<TypeLocation>;
    // Declared for completeness; no event of the game uses them.
    using BoolEvent = engine::Event<bool>;
    using FloatEvent = engine::Event<float>;
    using GameObjectEvent = engine::Event<engine::GameObject*>;
    using Vector3Event = engine::Event<engine::Vector3>;

    PointerDataEvent OnDragTouchPanel;
    Vector2Event OnDownTouchPanel;
    Vector2Event OnUpTouchPanel;
    Event ChangedScore;
    Event ChangedField;
    StringEvent ChangedCoins;
    IntVector2Event CreateUICoins;
    Event ChestIsFull;
    Event ChestIsEmpty;
    Event ChestIsOpen;
    MergerCubes OnMergerCubes;
    Event OnUpdateRecord;
    Cube3DEvent OnCatch;
    Cube3DEvent OnRelease;
    IntEvent OnChangedSliceCounter;
    IntEvent OnChangedMosaicCounter;
    LocationEvent OnSwitchLocation;
    // A shot was taken back; the argument is the coins it cost.
    IntEvent OnRewind;
};

}  // namespace Korvane
