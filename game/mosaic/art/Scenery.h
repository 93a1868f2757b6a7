#pragma once
#include <functional>
#include <vector>

#include "game/mosaic/art/Canvas.h"

// Pieces of scenery that several pictures share.
namespace Korvane::MosaicArt {

// A skyline through the given points, linear between them and flat beyond the ends.
std::function<float(float)> Profile(std::vector<Vector2> points);
// Gentle hills: a base height with two sine swells.
std::function<float(float)> Rolling(float base, float amplitude, float frequency, float phase);

void PineTree(Canvas& canvas, Vector2 base, float height, Color dark, Color light);
void RoundTree(Canvas& canvas, Vector2 base, float height, Color leaves, Color trunk);
void Cloud(Canvas& canvas, Vector2 centre, float width, Color body, Color shade);
void Bird(Canvas& canvas, Vector2 at, float span, Color colour);
void Flower(Canvas& canvas, Vector2 centre, float radius, Color petals, Color heart);
// Small twinkles scattered over [min, max].
void Stars(Canvas& canvas, Scatter& scatter, int count, Vector2 min, Vector2 max, Color colour);
// Short light strokes across water.
void Ripples(Canvas& canvas, Scatter& scatter, int count, Vector2 min, Vector2 max, Color colour);

}  // namespace Korvane::MosaicArt
