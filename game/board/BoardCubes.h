#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace Korvane {

class Cube3D;

// Every cube in play, in order of addition, and what the board asks of them as a whole.
class BoardCubes {
public:
    const std::vector<engine::Ref<Cube3D>>& all() const { return _cubes; }
    std::size_t size() const { return _cubes.size(); }

    void Add(Cube3D& cube);
    void Remove(Cube3D* cube);

    // The nearest idle, uncleared cube of `number`, within 1000 units; none if there is none.
    Cube3D* NearestByNumber(engine::Vector3 pos, int number) const;
    bool HasEqualPair() const;
    // The distinct numbers of the live, active cubes, in order of first appearance.
    std::vector<int> Numbers() const;
    void TogglePhysics(bool physicsIsOn);

    // Destroys every cube, first to last, and empties the list.
    void DestroyAll(engine::Scene& scene);
    // Destroys, last to first, the cubes marked for clearing, or all of them.
    void Clear(engine::Scene& scene, bool clearAll);

private:
    std::vector<engine::Ref<Cube3D>> _cubes;
    mutable std::vector<int> _numbers;  // HasEqualPair's buffer, kept for its capacity
};

}  // namespace Korvane
