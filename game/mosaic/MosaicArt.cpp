/*
 * Paints the mosaic pictures and derives variations of them from a round number. Paint runs the
 * picture's painter on a fresh canvas and returns the result as it is for round 0; later rounds
 * pick a Look, recolour each pixel with Graded and may mirror the image. LookName uses the same
 * arithmetic on the round, so a name and its picture agree.
 */
#include "game/mosaic/MosaicArt.h"

#include <array>
#include <string>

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
    Picture{"Cherry Blossom", PaintCherryBlossom}, Picture{"Penguins", PaintPenguins},
    Picture{"Desert Oasis", PaintDesertOasis}, Picture{"Space Rocket", PaintRocket},
    Picture{"Autumn Hedgehog", PaintHedgehog}, Picture{"Tulip Windmill", PaintTulipWindmill},
    Picture{"Jungle Parrot", PaintParrot},   Picture{"City Lights", PaintCityLights},
    Picture{"Bumblebee", PaintBumblebee},    Picture{"Fairy Castle", PaintFairyCastle},
};

// The index is checked: PictureCount or more throws, and so does a negative one, which the cast
// makes huge.
const Picture& At(int index) { return kPictures.at(static_cast<std::size_t>(index)); }
}  // namespace

int PictureCount() { return static_cast<int>(kPictures.size()); }

std::string_view PictureName(int index) { return At(index).name; }

// Each later round grades the colours and turns every other round's pictures around, so a
// picture met again is a new one to fill.
struct Look {
    std::string_view name;
    // Graded uses only the red, green and blue of this and of `add`; the painted pixel keeps its
    // own alpha.
    engine::Color multiply;
    engine::Color add;
    float saturation;
};
// The number of looks also sets the length of a pass, so adding one changes the look and mirroring
// that later rounds get.
constexpr std::array kLooks{
    Look{"at Dusk", {1.05f, 0.82f, 0.86f, 1.0f}, {0.08f, 0.02f, 0.06f, 0.0f}, 1.1f},
    Look{"by Moonlight", {0.62f, 0.76f, 1.0f, 1.0f}, {0.02f, 0.05f, 0.12f, 0.0f}, 0.7f},
    Look{"in Gold", {1.0f, 0.86f, 0.6f, 1.0f}, {0.1f, 0.07f, 0.0f, 0.0f}, 0.55f},
    Look{"in Bloom", {1.0f, 0.92f, 1.0f, 1.0f}, {0.06f, 0.02f, 0.08f, 0.0f}, 1.35f},
};

// Needs a round of 1 or more; both callers turn 0 away first. Round 5 gives 4 % 4 = 0, the first
// look again.
const Look& LookOf(int round) { return kLooks[static_cast<std::size_t>(round - 1) % kLooks.size()]; }

engine::Color Graded(engine::Color c, const Look& look) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Pure red has a grey of 0.3; at saturation 0.7 it becomes (0.79, 0.09, 0.09), and the "by
    // Moonlight" factors then give about (0.51, 0.12, 0.21).
    const glm::vec3 saturated = glm::vec3(grey) + (glm::vec3(c) - glm::vec3(grey)) * look.saturation;
    const glm::vec3 graded = glm::clamp(saturated * glm::vec3(look.multiply) + glm::vec3(look.add), 0.0f, 1.0f);
    return {graded, c.a};
}

engine::Pixmap Paint(int index, int width, int height, int round) {
    Canvas canvas(width, height);
    At(index).paint(canvas);
    engine::Pixmap pixmap = canvas.Take();
    if (round <= 0) return pixmap;
    const Look& look = LookOf(round);
    engine::Pixmap graded(width, height);
    // Mirrored in the first pass through the looks, straight in the next, and so on.
    const bool mirrored = (static_cast<std::size_t>(round - 1) / kLooks.size()) % 2 == 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) graded.Set(x, y, Graded(pixmap.At(mirrored ? width - 1 - x : x, y), look));
    }
    return graded;
}

std::string LookName(int round) {
    if (round <= 0) return {};
    const std::size_t pass = static_cast<std::size_t>(round - 1) / kLooks.size();
    // Rounds 1 to 4 carry the bare name; round 5 is pass 1 and reads "at Dusk 2".
    return std::string(LookOf(round).name) + (pass > 0 ? " " + std::to_string(pass + 1) : "");
}

}  // namespace Korvane::MosaicArt
