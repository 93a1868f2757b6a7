/*
 * Holds the cubes in play as references and answers the board's questions by walking that list. A
 * reference may be empty, so every loop tests it before touching the cube. Removal erases in place
 * and thus keeps the order of addition.
 */
#include "game/board/BoardCubes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/cubes/Cube3D.h"

namespace Korvane {
namespace {

// Targets further than this are not jumped at.
constexpr float kJumpReach = 1000.0f;

}  // namespace

void BoardCubes::Add(Cube3D& cube) { _cubes.emplace_back(&cube); }

void BoardCubes::Remove(Cube3D* cube) {
    if (const auto it = std::ranges::find(_cubes, cube); it != _cubes.end()) _cubes.erase(it);
}

Cube3D* BoardCubes::NearestByNumber(engine::Vector3 pos, int number) const {
    Cube3D* nearest = nullptr;
    float nearestDistance = kJumpReach;
    for (const auto& candidate : _cubes) {
        Cube3D* cube = candidate.get();
        // A cube that is starting, fired, held or merging is passed over, so only one at rest on
        // the board becomes a target.
        if (!cube || cube->state != Cube3D::TypeState::Idle || cube->clearing || cube->number != number) continue;
        const float distance = glm::distance(pos, cube->transform().position());
        // The comparison is strict: a cube exactly 1000 units away is out of reach, and of two
        // equally near the earlier one wins.
        if (distance < nearestDistance) {
            nearest = cube;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Asked every frame: each live cube's number is read once and sorted, instead of comparing
// every pair of cubes through their references.
bool BoardCubes::HasEqualPair() const {
    _numbers.clear();
    for (const auto& ref : _cubes) {
        if (const Cube3D* cube = ref.get()) _numbers.push_back(cube->number);
    }
    // Sorting brings equal numbers together, so neighbours are all that need comparing: 8, 2, 8
    // becomes 2, 8, 8.
    std::sort(_numbers.begin(), _numbers.end());
    return std::adjacent_find(_numbers.begin(), _numbers.end()) != _numbers.end();
}

std::vector<int> BoardCubes::Numbers() const {
    std::vector<int> numbers;
    for (const auto& cube : _cubes) {
        if (!cube || !cube->gameObject().activeInHierarchy()) continue;
        if (std::ranges::find(numbers, cube->number) == numbers.end()) numbers.push_back(cube->number);
    }
    return numbers;
}

void BoardCubes::TogglePhysics(bool physicsIsOn) {
    for (const auto& cube : _cubes) {
        if (cube && cube->rb) cube->Pause(!physicsIsOn);
    }
}

void BoardCubes::DestroyAll(engine::Scene& scene) {
    for (const auto& cube : _cubes) {
        if (cube) scene.Destroy(cube->gameObject());
    }
    _cubes.clear();
}

void BoardCubes::Clear(engine::Scene& scene, bool clearAll) {
    // Walking down means an erase shifts only entries already visited, so none is skipped.
    for (std::size_t i = _cubes.size(); i-- > 0;) {
        Cube3D* cube = _cubes[i].get();
        if (cube && (cube->clearing || clearAll)) {
            _cubes.erase(_cubes.begin() + static_cast<std::ptrdiff_t>(i));
            scene.Destroy(cube->gameObject());
        }
    }
}

}  // namespace Korvane
