#include "game/ui/UiAnchorInWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GameHelpers {

void UiAnchorInWorld::Follow() {
    if (!anchor || !camera) return;
    if (body) body->SetActive(anchor->gameObject().activeInHierarchy() && engine::GroupState::Of(anchor->gameObject()).alpha > 0.5f);
    const engine::Vector2 centre = anchor->screenRect().center();
    transform().SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, distance}));
}

}  // namespace GameHelpers
