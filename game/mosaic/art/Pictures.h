/*
 * Declares free functions that each paint one picture onto a canvas taken by reference and return
 * nothing, so the result is what stays on that canvas. The canvas remains the caller's, who picks
 * a picture by calling its function; no shared state is declared here.
 */
#pragma once
#include "game/mosaic/art/Canvas.h"

// One function per mosaic picture, grouped by family in Landscapes, Creatures, Homely and Journeys.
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
void PaintCherryBlossom(Canvas& canvas);
void PaintPenguins(Canvas& canvas);
void PaintDesertOasis(Canvas& canvas);
void PaintRocket(Canvas& canvas);
void PaintHedgehog(Canvas& canvas);
void PaintTulipWindmill(Canvas& canvas);
void PaintParrot(Canvas& canvas);
void PaintCityLights(Canvas& canvas);
void PaintBumblebee(Canvas& canvas);
void PaintFairyCastle(Canvas& canvas);

}  // namespace Korvane::MosaicArt
