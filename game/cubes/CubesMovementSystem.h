#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/cubes/MergeHold.h"

namespace Korvane {

class Cube3D;

// Holds the one cube the player has picked up and carries it after the finger in every physics
// step; the cube itself does the catching and the letting go. Only the held cube can be released.
class CubesMovementSystem : public engine::Behaviour {
public:
    // The downward impulse a cube gets when it is let go.
    float downForce = 5.0f;
    engine::Ref<Cube3D> catchedCube;
    // Lifted when the player lets the first cube go.
    MergeHold mergeHold;

    void CatchItem(Cube3D* cube);
    void ReleaseItem(Cube3D* cube);
    // Forgets the held cube without letting it go: a merge has taken it over.
    void ResetCatch();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // The point of the board under the finger, or zero when the ray meets nothing.
    static engine::Vector3 PointUnderFinger();
    void Carry(Cube3D& cube, engine::Vector3 point) const;
    void Steer(Cube3D& cube, engine::Vector3 point) const;
};

}  // namespace Korvane
