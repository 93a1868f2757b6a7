/*
 * Derives an element's rectangle, world corners and screen box from its anchors, pivot and size
 * delta plus the Transform beside it. The result stays cached until the transform version or the
 * parent rectangle changes. Anchored positions are not stored but computed from the local
 * position, so a change of anchors, pivot or size reads them for the whole subtree first and
 * writes them back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

const RectTransform::Geometry& RectTransform::geometry() const {
    const std::uint64_t version = transform().version();
    const RectTransform* parent = parentRect();
    if (geometry_.known && geometry_.version == version && geometry_.parent == parent) return geometry_;

    const Vector2 parentSize = parent ? parent->size() : Vector2{0.0f};
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 800 *
    // 0.5 + 20 = 420. Equal anchors, or no parent, leave just the size delta.
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const std::array<Vector3, 4> corners{
        transform().TransformPoint({r.x, r.y, 0.0f}), transform().TransformPoint({r.x, r.y + r.height, 0.0f}),
        transform().TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
        transform().TransformPoint({r.x + r.width, r.y, 0.0f})};
    Vector2 low{corners[0]};
    Vector2 high{corners[0]};
    for (const Vector3& c : corners) {
        low = glm::min(low, Vector2{c});
        high = glm::max(high, Vector2{c});
    }
    geometry_ = {version, parent, true, r, corners, {low.x, low.y, high.x - low.x, high.y - low.y}};
    return geometry_;
}

// In the parent's space, whose origin is the parent's pivot.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2{0.0f};
    const Rect area = parent->rect();
    // For a parent 800 wide with a centred pivot, area.min().x is -400. Anchors 0.25 and 0.75 with
    // pivot 0 then give -400 + 800 * 0.25 = -200.
    return area.min() + area.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vector2 RectTransform::anchoredPosition() const { return Vector2{transform().localPosition()} - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = AnchorReference() + position;
    transform().SetLocalPosition({local, transform().localPosition().z});
}

template <class Change>
void RectTransform::KeepingLayout(Change&& change) {
    // The positions must all be read before change() runs, since afterwards AnchorReference
    // answers for the new layout. The geometry cache has no anchors, pivot or size in its key, so
    // it notices the change through the position writes. A parent has to be written before its
    // children, whose references depend on its rectangle.
    const std::vector<RectTransform*> rects = gameObject().GetComponentsInChildren<RectTransform>(true);
    std::vector<Vector2> anchored;
    anchored.reserve(rects.size());
    for (const RectTransform* r : rects) anchored.push_back(r->anchoredPosition());
    change();
    for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->SetAnchoredPosition(anchored[i]);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    KeepingLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    KeepingLayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    KeepingLayout([&] { sizeDelta_ = sizeDelta; });
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const {
    // A collapsed element (scaled to zero on screen) covers no point.
    const Vector3 scale = transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Screen points look along +z; meet the element's plane there.
    const Vector3 normal = transform().rotation() * kForward;
    if (std::abs(normal.z) < 1e-6f) return false;
    const Vector3 origin{screenPoint, 0.0f};
    // Solves normal · (origin + along * z - position) = 0 for along, hence the guard against a
    // tiny normal.z. For an unrotated element this is simply position().z.
    const float along = glm::dot(normal, transform().position() - origin) / normal.z;
    local = Vector2{transform().InverseTransformPoint(origin + Vector3{0.0f, 0.0f, along})};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // The cached screen box turns most points away for a few comparisons; it is widened by a pixel,
    // far more than the rounding between the corners and the inverse mapping, so it never turns
    // away a point that the exact test below would take.
    const Rect box = screenRect();
    constexpr float kSlack = 1.0f;
    if (screenPoint.x < box.x - kSlack || screenPoint.x > box.x + box.width + kSlack || screenPoint.y < box.y - kSlack ||
        screenPoint.y > box.y + box.height + kSlack) {
        return false;
    }
    Vector2 local;
    // The order matters: local is filled in only when the mapping succeeds.
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
