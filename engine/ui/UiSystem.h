#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;

// A graphic to draw, with what the canvas groups above it say.
struct UiElement {
    Graphic* graphic;
    GroupState groups;
};

// The scene's user interface: its enabled canvases, the order they draw in and what the pointer
// hits. It makes the pointer events look at the user interface before the world.
class UiSystem : public Service {
public:
    explicit UiSystem(Scene& scene);
    int order() const override { return -15; }  // after input, before pointer events
    void BeginFrame() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Lowest sortingOrder first; equal orders in the order the canvases were enabled.
    std::vector<Canvas*> canvases() const;
    // Every enabled graphic on an active object, back to front: canvas by canvas, and in each
    // canvas a parent before its children, later siblings over earlier ones.
    std::vector<UiElement> Elements() const;
    // The topmost raycast target under the point whose canvas groups block raycasts.
    Graphic* HitTest(Vector2 screenPoint) const;

private:
    std::vector<Canvas*> canvases_;
};

// HitTest in the current scene.
Graphic* UiHitTest(Vector2 screenPoint);

}  // namespace engine
