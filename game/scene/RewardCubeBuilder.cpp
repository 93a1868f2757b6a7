#include "game/scene/RewardCubeBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/cubes/CubeTexts.h"
#include "game/economy/Cube3DReward.h"
#include "game/scene/CubeTemplate.h"
#include "game/scene/UiIcons.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector3;

// How far in front of the camera the record cube floats, and how much of the screen's height it spans.
constexpr float kRecordDistance = 6.0f;
constexpr float kRecordScreenShare = 0.2f;
constexpr float kTiltDegrees = -25.0f;  // shows the top face
constexpr float kTurnSeconds = 8.0f;

GameObject& Child(GameObject& parent, const char* name) { return parent.scene().CreateObject(name, &parent.transform()); }

}  // namespace

Cube3DReward& BuildRewardCube(GameObject& root) {
    auto& cube = root.AddComponent<Cube3DReward>();
    GameObject& body = Child(root, "Body");
    cube.body = body;
    cube.renderersBody.emplace_back(
        body.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::RoundedCube)));

    cube.texts = AddFaceLabels(Child(root, "Texts"));
    return cube;
}

RewardCreating::RewardCube BuildRecordCube(engine::Transform& parent, const engine::Camera& camera) {
    GameObject& root = parent.gameObject().scene().CreateObject("RecordCube", &parent);
    root.transform().SetPosition(camera.ViewportToWorldPoint({0.5f, UiIcons::kSpotlightY, kRecordDistance}));
    root.transform().SetRotation(camera.transform().rotation());

    GameObject& tilt = Child(root, "Tilt");
    tilt.transform().SetLocalEulerAngles({kTiltDegrees, 0.0f, 0.0f});
    GameObject& spinner = Child(tilt, "Spinner");
    spinner.transform().SetLocalEulerAngles({0.0f, 35.0f, 0.0f});
    engine::Tweens::RotateLocal(spinner.transform(), {0.0f, 360.0f, 0.0f}, kTurnSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);

    // Sized by the view, so it fills the spotlight whatever the camera's field of view.
    const float viewHeight = 2.0f * kRecordDistance * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    GameObject& cubeObject = Child(spinner, "Cube");
    // A turned, tilted cube spans about one and a half of its sides.
    cubeObject.transform().SetLocalScale(Vector3{viewHeight * kRecordScreenShare / 1.5f});
    return {root, BuildRewardCube(cubeObject)};
}

}  // namespace Korvane
