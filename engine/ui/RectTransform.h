#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a user-interface element, laid out in its parent's rectangle. It sits beside
// the object's Transform and keeps that Transform's local position where the anchors put it, so
// moving, scaling or tweening the Transform moves the element; under a Canvas, world units are
// screen pixels.
//
// The anchors are fractions of the parent's rectangle; the element's size is the span between
// them plus sizeDelta; anchoredPosition is the pivot's offset from the point of the anchor
// span that the pivot picks. Changing the anchors, pivot or size keeps the anchored positions of
// the element and of everything below it, as a resized parent should. A fresh rectangle is empty
// and centred, so laying out children before their parent is sized gives the same result.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // In the element's own space, relative to its pivot.
    Rect rect() const { return geometry().rect; }
    Vector2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const { return geometry().corners; }
    // The screen pixels the element covers (their bounding box when rotated).
    Rect screenRect() const { return geometry().screen; }
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The point of the element's own space under a screen point; false when the element is seen edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;

    RectTransform* parentRect() const;

private:
    // The rectangle and where it lies, worked out again only when the transform chain's version or
    // the parent rectangle changed. A layout change moves the versions too: it places this element
    // and everything below it again, this element first.
    struct Geometry {
        std::uint64_t version = 0;
        const RectTransform* parent = nullptr;
        bool known = false;
        Rect rect;
        std::array<Vector3, 4> corners{};
        Rect screen;
    };
    const Geometry& geometry() const;
    Vector2 AnchorReference() const;
    template <class Change>
    void KeepingLayout(Change&& change);

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{0.0f};
    mutable Geometry geometry_;
};

}  // namespace engine
