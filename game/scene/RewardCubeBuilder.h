#pragma once
#include "game/economy/RewardCreating.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Korvane {

class Cube3DReward;

// A display cube on `root`: a rounded body in its number's material with the number on every face,
// no physics, no input:
//   root: Cube3DReward
//     "Body": MeshRenderer, the one entry of renderersBody
//     "Texts": CubeTexts, with a "Label" on each face
Cube3DReward& BuildRewardCube(engine::GameObject& root);

// The record window's cube, under `parent`, floating in front of `camera` where the window's
// spotlight leaves the screen clear, tilted to show its top and turning slowly:
//   "RecordCube" (the root to switch) > "Tilt" > "Spinner" > "Cube" (BuildRewardCube)
RewardCreating::RewardCube BuildRecordCube(engine::Transform& parent, const engine::Camera& camera);

}  // namespace Korvane
