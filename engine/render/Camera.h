#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"

namespace engine {

// What a camera clears before it draws.
enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// A view into the world: where it looks from (its Transform), how it projects (perspective with
// a vertical field of view, or orthographic with a half-height), and how screen pixels map back
// to the world. The aspect always follows the Screen. View space looks down +z, x right, y up,
// as the left-handed world does.
class Camera : public Behaviour {
public:
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float orthographicSize() const { return orthographicSize_; }  // half the view's height
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Drawn after the user interface, over it: 3D things that belong in front of the menus.
    bool drawsOverUi() const { return drawsOverUi_; }
    void SetDrawsOverUi(bool over) { drawsOverUi_ = over; }
    Color clearColor() const { return clearColor_; }
    void SetClearColor(Color color) { clearColor_ = color; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    float aspect() const;
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;  // GL clip space, depth -1 at near to 1 at far

    // Pixels from the bottom-left corner; z is the distance in front of the camera along its view.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // x and y in [0, 1] across the view, z the distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane; perspective rays spread from the eye, orthographic ones run parallel.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    // The camera set with SetMain while it is enabled, else the first enabled camera tagged
    // "MainCamera"; none when there is neither.
    static Camera* main();
    static void SetMain(Camera* camera);
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    bool drawsOverUi_ = false;
    Color clearColor_{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
