/*
 * Walks the object trees of the registered canvases, once to list graphics for drawing and once in
 * reverse to find what a point hits. Both walks pass the group state from parent to child by value
 * and drop an inactive object with its whole subtree. Each query sorts a copy of the canvas list,
 * so registration order survives as the tie-break. The constructor hands HitTest to the pointer
 * event system as its raycaster.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Below an enabled canvas, so every object reached has an active parent.
void Collect(const GameObject& object, GroupState above, std::vector<UiElement>& out) {
    if (!object.activeSelf()) return;
    const GroupState groups = above.Under(object.GetComponent<CanvasGroup>());
    for (const auto& component : object.components()) {
        Graphic* graphic = Graphic::Of(component.get());
        if (graphic && graphic->enabled() && graphic->rectTransform()) out.push_back({graphic, groups});
    }
    for (const Transform* child : object.transform().children()) Collect(child->gameObject(), groups, out);
}

// Collect's order backwards, front to back: later siblings before earlier ones, children before
// their parent. A branch whose groups block no raycasts holds no hit.
Graphic* TopmostHit(const GameObject& object, GroupState above, Vector2 screenPoint) {
    if (!object.activeSelf()) return nullptr;
    const GroupState groups = above.Under(object.GetComponent<CanvasGroup>());
    if (!groups.blocksRaycasts) return nullptr;
    const auto& children = object.transform().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Children are tried without testing this object's own rectangle, so a child that sticks
        // out of its parent can still be hit.
        if (Graphic* hit = TopmostHit((*child)->gameObject(), groups, screenPoint)) return hit;
    }
    const auto& components = object.components();
    for (auto c = components.rbegin(); c != components.rend(); ++c) {
        Graphic* graphic = Graphic::Of(c->get());
        // The flag and null checks come first because ContainsScreenPoint is called through the
        // rectTransform pointer and is the costlier test.
        if (graphic && graphic->enabled() && graphic->raycastTarget() && graphic->rectTransform() &&
            graphic->rectTransform()->ContainsScreenPoint(screenPoint)) {
            return graphic;
        }
    }
    return nullptr;
}
}  // namespace

UiSystem::UiSystem(Scene& scene) {
    // The callback captures this, so it may be called only while this system is alive.
    scene.GetService<PointerEventSystem>().SetUiRaycaster([this](Vector2 screenPoint) -> GameObject* {
        Graphic* hit = HitTest(screenPoint);
        return hit ? &hit->gameObject() : nullptr;
    });
}

void UiSystem::BeginFrame() {
    // Loops over the stored list itself, so FitScreen must not lead to Add or Remove, which could
    // invalidate the iterators.
    for (Canvas* canvas : canvases_) canvas->FitScreen();
}

void UiSystem::Add(Canvas& canvas) {
    // A canvas added twice keeps its first place; a duplicate would list its elements twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> sorted = canvases_;
    // Canvases A, B and C with orders 1, 0 and 1 come out as B, A, C. HitTest reads that
    // backwards, so C wins over A.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return sorted;
}

std::vector<UiElement> UiSystem::Elements() const {
    std::vector<UiElement> elements;
    for (const Canvas* canvas : canvases()) Collect(canvas->gameObject(), GroupState{}, elements);
    return elements;
}

Graphic* UiSystem::HitTest(Vector2 screenPoint) const {
    const std::vector<Canvas*> backToFront = canvases();
    for (auto canvas = backToFront.rbegin(); canvas != backToFront.rend(); ++canvas) {
        if (Graphic* hit = TopmostHit((*canvas)->gameObject(), GroupState{}, screenPoint)) return hit;
    }
    return nullptr;
}

Graphic* UiHitTest(Vector2 screenPoint) { return Scene::Current().GetService<UiSystem>().HitTest(screenPoint); }

}  // namespace engine
