#include "game/scene/CubeTemplate.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/cubes/CollapsingCube.h"
#include "game/cubes/Cube3D.h"
#include "game/cubes/CubeTexts.h"
#include "game/cubes/ObjectTapCatcher.h"
#include "game/cubes/UprightLabels.h"

namespace Korvane {
namespace {

// Body: heavy enough to push the others about, damped enough to settle soon after landing.
constexpr float kCubeMass = 1.0f;
constexpr float kCubeDrag = 0.1f;
constexpr float kCubeAngularDrag = 0.5f;
constexpr engine::PhysicsMaterial kCubeSurface{0.5f, 0.1f};

// Labels sit just outside the rounded faces so the body never hides them. One or two digits
// print at full size; longer numbers shrink to the face's width, their ends just reaching the
// rounded edges, so four digits still read from across the board.
constexpr float kLabelOffset = 0.502f;
constexpr float kLabelFontSize = 0.6f;
constexpr float kLabelMaxWidth = 0.92f;
constexpr float kLabelOutline = 0.06f;
// The tier's shape sits in the face's lower right corner, clear of the longest number.
constexpr engine::Vector3 kMarkPosition{0.31f, -0.32f, 0.0f};
constexpr float kMarkFontSize = 0.22f;

// Pieces touch nothing (the merged cube appears right where they are), so instead of falling
// through the floor they float apart without gravity and are slowed by drag while they shrink:
// plain moving meshes, no physics bodies.
constexpr float kPieceSize = 0.5f;
constexpr float kPieceMass = 1.0f;
constexpr float kPieceDrag = 2.0f;
constexpr float kPieceAngularDrag = 1.0f;

struct Face {
    engine::Vector3 normal;
    engine::Vector3 up;  // which way the printed number stands
};
constexpr std::array<Face, 6> kFaces{{
    {{0, 0, -1}, {0, 1, 0}},
    {{0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, 1}},
}};

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent.transform());
}

engine::MeshRenderer& AddRoundedBody(engine::GameObject& object) {
    return object.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::RoundedCube));
}

}  // namespace

// A text reads from its -z side, so each label looks into the cube through its face.
CubeTexts& AddFaceLabels(engine::GameObject& textsObject) {
    auto& texts = textsObject.AddComponent<CubeTexts>();
    for (const Face& face : kFaces) {
        engine::GameObject& label = Child(textsObject, "Label");
        label.transform().SetLocalPosition(face.normal * kLabelOffset);
        label.transform().SetLocalRotation(engine::LookRotation(-face.normal, face.up));
        auto& text = label.AddComponent<engine::TextMesh>();
        text.fontSize = kLabelFontSize;
        text.maxWidth = kLabelMaxWidth;
        text.bold = true;
        text.outlineWidth = kLabelOutline;
        text.outlineColor = {0.0f, 0.0f, 0.0f, 0.35f};
        texts.texts.emplace_back(text);

        engine::GameObject& markObject = Child(label, "Mark");
        markObject.transform().SetLocalPosition(kMarkPosition);
        auto& mark = markObject.AddComponent<engine::TextMesh>();
        mark.fontSize = kMarkFontSize;
        mark.outlineWidth = kLabelOutline;
        mark.outlineColor = text.outlineColor;
        mark.SetEnabled(false);
        texts.marks.emplace_back(mark);
    }
    return texts;
}

void BuildCubeTemplate(engine::GameObject& root) {
    root.SetName("Cube3D");
    root.SetTag("Cube3D");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kCubeMass);
    body.SetDrag(kCubeDrag);
    body.SetAngularDrag(kCubeAngularDrag);
    root.AddComponent<engine::BoxCollider>().SetMaterial(kCubeSurface);
    root.AddComponent<ObjectTapCatcher>();
    auto& cube = root.AddComponent<Cube3D>();

    cube.renderersBody.emplace_back(AddRoundedBody(Child(root, "Body")));

    engine::GameObject& textsObject = Child(root, "Texts");
    textsObject.AddComponent<UprightLabels>().texts = AddFaceLabels(textsObject);

    engine::GameObject& forward = Child(root, "ForwardPoint");
    forward.transform().SetLocalPosition(engine::kForward);
    cube.forwardPoint = forward.transform();
}

void BuildCollapsingCubeTemplate(engine::GameObject& root) {
    root.SetName("CollapsingCube");
    auto& collapsing = root.AddComponent<CollapsingCube>();
    collapsing.pieceMass = kPieceMass;
    collapsing.pieceDrag = kPieceDrag;
    collapsing.pieceAngularDrag = kPieceAngularDrag;
    for (float x : {-0.25f, 0.25f}) {
        for (float y : {-0.25f, 0.25f}) {
            for (float z : {-0.25f, 0.25f}) {
                engine::GameObject& piece = Child(root, "Piece");
                piece.transform().SetLocalPosition({x, y, z});
                piece.transform().SetLocalScale(engine::Vector3{kPieceSize});
                collapsing.pieceCube.emplace_back(AddRoundedBody(piece));
            }
        }
    }
}

}  // namespace Korvane
