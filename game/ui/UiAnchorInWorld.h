#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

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
    // The body also grows and shrinks with its canvas's fit to the window, for a body sized for a
    // canvas fitted to its reference height: on a narrow window it stays as small as its slot.
    bool followCanvasFit = false;

    void Start() override { Follow(); }
    // Follows again only when something it follows has changed.
    void LateUpdate() override;
    void Follow();

private:
    // What the follow depends on: the anchor's place, size and visibility, the camera and the screen.
    struct Cause {
        std::uint64_t anchor = 0;
        std::uint64_t camera = 0;
        std::uint64_t groups = 0;
        engine::Rect rect;
        bool shown = false;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        bool orthographic = false;
        int screenWidth = 0;
        int screenHeight = 0;
        friend bool operator==(const Cause&, const Cause&) = default;
    };
    Cause CauseNow() const;
    Cause followed_;
};

}  // namespace GameHelpers
