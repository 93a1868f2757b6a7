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
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled() && graphic->rectTransform()) out.push_back({graphic, groups});
    }
    for (const Transform* child : object.transform().children()) Collect(child->gameObject(), groups, out);
}
}  // namespace

UiSystem::UiSystem(Scene& scene) {
    scene.GetService<PointerEventSystem>().SetUiRaycaster([this](Vector2 screenPoint) -> GameObject* {
        Graphic* hit = HitTest(screenPoint);
        return hit ? &hit->gameObject() : nullptr;
    });
}

void UiSystem::BeginFrame() {
    for (Canvas* canvas : canvases_) canvas->FitScreen();
}

void UiSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> sorted = canvases_;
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
    const std::vector<UiElement> elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Graphic* graphic = it->graphic;
        if (graphic->raycastTarget() && it->groups.blocksRaycasts && graphic->rectTransform()->ContainsScreenPoint(screenPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

Graphic* UiHitTest(Vector2 screenPoint) { return Scene::Current().GetService<UiSystem>().HitTest(screenPoint); }

}  // namespace engine
