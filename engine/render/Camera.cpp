/*
 * Converts points between the world, the viewport and screen pixels, and tracks which cameras are
 * enabled. The screen methods scale by the Screen's size and leave the projection to the viewport
 * methods, which also serve the picking rays. OnEnable and OnDisable maintain the list that main
 * searches.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*> enabledCameras;
Ref<Camera> explicitMain;
}  // namespace

float Camera::aspect() const { return Screen::aspect(); }

Matrix4 Camera::viewMatrix() const {
    // The camera's pose without its scale: scaling a camera object must not warp the view.
    const Matrix4 pose = glm::translate(Matrix4{1.0f}, transform().position()) * glm::mat4_cast(transform().rotation());
    // The pose takes camera space to the world, so its inverse takes the world to camera space.
    return glm::inverse(pose);
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic_) {
        // The size is half the height, so size 5 at aspect 2 shows 20 by 10 units.
        const float halfWidth = orthographicSize_ * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

// Projects through the same matrices the renderer draws with.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 view = viewMatrix() * Vector4{world, 1.0f};
    const Vector4 clip = projectionMatrix() * view;
    // Dividing by w applies the perspective; in an orthographic view w is 1.
    const Vector2 ndc = Vector2{clip} / clip.w;
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The z comes from view space, not from clip depth,
    // because ViewportToWorldPoint expects a distance there.
    return {ndc * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
            viewport.z};
}

// The inverse, built from the frustum's geometry rather than by inverting the matrices.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // A perspective view widens with distance: at 60 degrees and z 10 the half height is about
    // 5.77. An orthographic one is the same at any z.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : viewport.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    const Vector3 inView{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
    // Applies rotation and position but no scale, as viewMatrix does; otherwise the two directions
    // would disagree on a scaled camera.
    return transform().position() + transform().rotation() * inView;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 start = ViewportToWorldPoint({viewport, near_});
    // The eye and the near-plane point fix a perspective ray, while orthographic rays share the
    // camera's forward.
    const Vector3 direction = orthographic_ ? transform().forward() : Normalized(start - transform().position());
    return {start, direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height())});
}

Camera* Camera::main() {
    // A chosen camera that is disabled is passed over but not forgotten, so it takes over again
    // once enabled.
    if (Camera* chosen = explicitMain.get(); chosen && chosen->isActiveAndEnabled()) return chosen;
    for (Camera* camera : enabledCameras) {
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::SetMain(Camera* camera) { explicitMain = camera; }

// This is the live list, so enabling or disabling a camera while iterating over it invalidates the
// loop.
const std::vector<Camera*>& Camera::allCameras() { return enabledCameras; }

void Camera::OnEnable() { enabledCameras.push_back(this); }

// Removes the raw pointer so that main does not return a disabled camera.
void Camera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace engine
