/*
 * Draws the icons of the mosaic's menus in code and registers them as sprites under the names in
 * the header. RegisterMosaicIcons pairs each name with a painter, and a painter only fills the
 * pixmap handed to it. BuildMosaicLocation calls it before building the menu that uses the icons.
 */
#include "game/scene/MosaicIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Pixmap.h"
#include "engine/render/Sprite.h"

namespace Korvane::MosaicIcons {
namespace {

using engine::Pixmap;
using engine::Vector2;

constexpr int kIconSize = 128;
const engine::Color kWhite{1.0f};

void PaintChevron(Pixmap& p) {
    p.DrawLine({44, 24}, {88, 64}, 11.0f, kWhite);
    p.DrawLine({88, 64}, {44, 104}, 11.0f, kWhite);
}

void PaintHome(Pixmap& p) {
    p.FillPolygon({{20, 64}, {64, 108}, {108, 64}}, kWhite);
    p.FillRoundedRect({32, 18}, {96, 70}, 6.0f, kWhite);
    // The doorway is written over the wall as clear pixels. y counts upwards, so the door stands
    // on the wall's foot at 18.
    for (int y = 18; y < 48; ++y) {
        for (int x = 55; x < 74; ++x) p.Set(x, y, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
}

void PaintInfo(Pixmap& p) {
    p.FillCircle({64, 96}, 11.0f, kWhite);
    p.FillRoundedRect({54, 20}, {74, 76}, 7.0f, kWhite);
}

// A jigsaw piece: a square with a knob on top and on the right.
void PaintPuzzle(Pixmap& p) {
    p.FillRoundedRect({22, 18}, {94, 90}, 8.0f, kWhite);
    p.FillCircle({58, 98}, 15.0f, kWhite);
    p.FillCircle({102, 54}, 15.0f, kWhite);
}

void PaintRays(Pixmap& p) {
    const Vector2 centre{p.width() * 0.5f, p.height() * 0.5f};
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const Vector2 d = Vector2{x + 0.5f, y + 0.5f} - centre;
            const float r = glm::length(d) / (p.width() * 0.5f);
            // The cosine peaks twelve times round the circle, one ray every 30 degrees; squaring
            // it below narrows the rays.
            const float ray = 0.5f + 0.5f * std::cos(std::atan2(d.y, d.x) * 12.0f);
            // In the corners r passes 1; without the clamp the squared falloff would grow again
            // there.
            const float falloff = std::clamp(1.0f - r, 0.0f, 1.0f);
            p.Set(x, y, {1.0f, 1.0f, 1.0f, ray * ray * falloff * falloff});
        }
    }
}

void Paint(std::string_view name, int size, const std::function<void(Pixmap&)>& paint) {
    // A name already registered keeps its sprite, so a second call changes nothing.
    if (engine::Sprites::Find(name)) return;
    engine::Sprites::Register(std::string(name), size, size, paint);
}

}  // namespace

void RegisterMosaicIcons() {
    Paint(kChevron, kIconSize, PaintChevron);
    Paint(kHome, kIconSize, PaintHome);
    Paint(kInfo, kIconSize, PaintInfo);
    Paint(kPuzzle, kIconSize, PaintPuzzle);
    Paint(kRays, 256, PaintRays);
}

}  // namespace Korvane::MosaicIcons
