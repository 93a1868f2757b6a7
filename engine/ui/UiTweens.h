#pragma once
#include "engine/render/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Image;
class Label;

// Tweens of user-interface values. Their target is the component, so Tweens::Kill(&image)
// stops them, and they stop by themselves when it is destroyed.
namespace Tweens {

TweenHandle Fade(Image& image, float endAlpha, float duration);
TweenHandle Fade(Label& label, float endAlpha, float duration);
TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
TweenHandle Color(Image& image, engine::Color end, float duration);
TweenHandle Color(Label& label, engine::Color end, float duration);
TweenHandle FillAmount(Image& image, float end, float duration);

}  // namespace Tweens
}  // namespace engine
