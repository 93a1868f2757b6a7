#pragma once
#include "game/mosaic/art/Canvas.h"

// One function per mosaic picture, grouped by family in Landscapes, Creatures and Homely.
namespace Korvane::MosaicArt {

void PaintSunsetLake(Canvas& canvas);
void PaintFox(Canvas& canvas);
void PaintLighthouse(Canvas& canvas);
void PaintBalloon(Canvas& canvas);
void PaintSailboat(Canvas& canvas);
void PaintOwl(Canvas& canvas);
void PaintCottage(Canvas& canvas);
void PaintFish(Canvas& canvas);
void PaintCake(Canvas& canvas);
void PaintSnowyVillage(Canvas& canvas);

}  // namespace Korvane::MosaicArt
