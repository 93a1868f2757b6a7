#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace GameHelpers {

// Keeps a world object where a user-interface element shows, at a distance in front of a camera:
// the target of flying numbers, 3D tiles and cubes that sit in the menus.
class UiAnchorInWorld : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> anchor;
    engine::Ref<engine::Camera> camera;
    float distance = 10.0f;
    // Shown only while the anchor shows (when set): hidden with its menu or a faded canvas.
    engine::Ref<engine::GameObject> body;
    // The body also takes the scale the anchor is given inside its canvas, so it pops in with it.
    bool followScale = false;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();
};

}  // namespace GameHelpers
