/*
 * Maps a picture index to a title and a paint function through one fixed table, whose order is the
 * play order. Paint creates a new canvas on every call, lets the chosen function draw on it and
 * hands over the resulting pixmap, so no image is cached here.
 */
#include "game/mosaic/MosaicArt.h"

#include <array>

#include "game/mosaic/art/Pictures.h"

namespace Korvane::MosaicArt {

namespace {
struct Picture {
    std::string_view name;
    void (*paint)(Canvas&);
};

// Easiest first: big simple shapes early, finer detail once the grids grow.
constexpr std::array kPictures{
    Picture{"Sunset Lake", PaintSunsetLake}, Picture{"Fox", PaintFox},
    Picture{"Lighthouse", PaintLighthouse},  Picture{"Balloon", PaintBalloon},
    Picture{"Sailboat", PaintSailboat},      Picture{"Night Owl", PaintOwl},
    Picture{"Cottage", PaintCottage},        Picture{"Tropical Fish", PaintFish},
    Picture{"Strawberry Cake", PaintCake},   Picture{"Snowy Village", PaintSnowyVillage},
};

// The checked at() throws std::out_of_range for a bad index; a negative one turns into a huge
// unsigned value and is caught too.
const Picture& At(int index) { return kPictures.at(static_cast<std::size_t>(index)); }
}  // namespace

int PictureCount() { return static_cast<int>(kPictures.size()); }

std::string_view PictureName(int index) { return At(index).name; }

engine::Pixmap Paint(int index, int width, int height) {
    Canvas canvas(width, height);
    At(index).paint(canvas);
    return canvas.Take();
}

}  // namespace Korvane::MosaicArt
