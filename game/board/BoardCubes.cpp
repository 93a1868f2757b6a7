/*
 * Keeps the list of cubes in play and answers questions about it with plain linear scans. Cubes
 * enter by Add and leave by Remove, DestroyAll or Clear. An entry may be an empty reference, so
 * the scans test it before use.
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

// The limit starts at 1000 and shrinks with each closer match. The comparison is strict, so of two
// equally near cubes the one added first wins.
Cube3D* BoardCubes::NearestByNumber(engine::Vector3 pos, int number) const {
    Cube3D* nearest = nullptr;
    float nearestDistance = kJumpReach;
    for (const auto& candidate : _cubes) {
        Cube3D* cube = candidate.get();
        if (!cube || cube->state != Cube3D::TypeState::Idle || cube->clearing || cube->number != number) continue;
        const float distance = glm::distance(pos, cube->transform().position());
        if (distance < nearestDistance) {
            nearest = cube;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// State and clearing marks do not matter here: a cube in flight counts too. Numbers 2, 4, 2 match
// at i = 0, j = 2.
bool BoardCubes::HasEqualPair() const {
    for (std::size_t i = 0; i < _cubes.size(); ++i) {
        for (std::size_t j = i + 1; j < _cubes.size(); ++j) {
            if (_cubes[i] && _cubes[j] && _cubes[i]->number == _cubes[j]->number) return true;
        }
    }
    return false;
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
    // Walking backwards keeps the unvisited indexes valid after an erase: with cubes 1 and 2 of
    // four marked, erasing 2 moves only cube 3.
    for (std::size_t i = _cubes.size(); i-- > 0;) {
        Cube3D* cube = _cubes[i].get();
        if (cube && (cube->clearing || clearAll)) {
            _cubes.erase(_cubes.begin() + static_cast<std::ptrdiff_t>(i));
            scene.Destroy(cube->gameObject());
        }
    }
}

}  // namespace Korvane
