#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// The root of a screen-space user interface. Its RectTransform covers the screen; everything
// under it is laid out in reference pixels, scaled to the screen by scaleFactor:
// 2^lerp(log2(width ratio), log2(height ratio), matchWidthOrHeight), so 0 fits the reference
// width, 1 the reference height, and 0.5 (the default) balances the two on any screen shape.
// In Shrink mode the scale is instead the smaller of the two ratios: the whole reference canvas
// fits on any screen shape, and the spare room lies along the longer side.
// Canvases draw by sortingOrder, higher on top; the user interface draws over the world.
// A canvas follows the Screen when it is enabled and at the start of every frame.
class Canvas : public Behaviour {
public:
    enum class ScaleMode { Blend, Shrink };

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const;

    RectTransform* rectTransform() const;
    void FitScreen();

    // Gives the object a RectTransform if it has none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the last fit was for: the screen's size and the canvas's transform as the fit left it.
    // With both the same the fit would change nothing; the settings' setters and enabling fit again.
    struct Fitted {
        int width = -1;
        int height = -1;
        std::uint64_t version = 0;
        friend bool operator==(const Fitted&, const Fitted&) = default;
    };
    void Refit();

    Fitted fitted_;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    ScaleMode scaleMode_ = ScaleMode::Blend;
    int sortingOrder_ = 0;
};

}  // namespace engine
