#pragma once

namespace engine {
class GameObject;
}

namespace Korvane {

class CubeTexts;

// A cube's number labels on `textsObject`: CubeTexts and a "Label" child per face of a unit
// cube, a TextMesh just outside the face, upright, big for short numbers and shrunk so longer
// ones stay inside the face.
CubeTexts& AddFaceLabels(engine::GameObject& textsObject);

// The numbered cube every level makes (register it as a template and give it to the level):
//   root "Cube3D", tag "Cube3D": Rigidbody, BoxCollider (1 x 1 x 1), ObjectTapCatcher, Cube3D
//     "Body": MeshRenderer (rounded cube), the one entry of renderersBody
//     "Texts": AddFaceLabels
//     "ForwardPoint": one unit ahead (local +z), the shot direction
void BuildCubeTemplate(engine::GameObject& root);

// The broken-up cube a merge leaves (GameSettings' collapsingCubeTemplate):
//   root "CollapsingCube": CollapsingCube
//     "Piece" x 8: half-size rounded cubes with a Rigidbody (no gravity, some drag) and a
//     BoxCollider each, on the "CubesMerger" layer, which collides with nothing, so they never
//     shove the cubes in play about
void BuildCollapsingCubeTemplate(engine::GameObject& root);

}  // namespace Korvane
