/*
 * Turns an authored asset into a picture that can be shown, priced and repeated. from_json fills
 * the fields, and Name then leads to the matching art, which supplies both the displayed title and
 * the painted texture. InRound derives the later rounds from an existing picture, and Round
 * changes the look, the title and the price of the copy.
 */
#include "game/mosaic/MosaicData.h"

#include "engine/platform/Application.h"
#include "engine/render/Pixmap.h"
#include "game/mosaic/MosaicArt.h"

namespace Korvane {
namespace {

constexpr int kTextureWidth = 512;

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ') kept += c;
    }
    return kept;
}

// Assets name their art without spaces ("SunsetLake" paints "Sunset Lake").
int ArtIndexOf(std::string_view name) {
    for (int i = 0; i < MosaicArt::PictureCount(); ++i) {
        if (WithoutSpaces(MosaicArt::PictureName(i)) == WithoutSpaces(name)) return i;
    }
    return -1;
}

}  // namespace

// Stays null in a headless run or when no art matches the name, so callers must allow for that. A
// texture given through SetTexture is used as it is.
const std::shared_ptr<engine::Texture>& MosaicData::Texture() {
    if (!texture_ && !engine::Application::isHeadless()) {
        if (const int art = ArtIndexOf(Name); art >= 0) {
            // Painted at the grid's shape, so square cells show square bands.
            const int height = Col > 0 && Row > 0 ? kTextureWidth * Row / Col : kTextureWidth;
            // A grid of 4 columns and 3 rows gives a height of 512 * 3 / 4 = 384.
            texture_ = MosaicArt::Paint(art, kTextureWidth, height, Round).ToTexture("Mosaic " + Title());
        }
    }
    return texture_;
}

std::string MosaicData::Title() const {
    const int art = ArtIndexOf(Name);
    const std::string name = art >= 0 ? std::string(MosaicArt::PictureName(art)) : Name;
    return Round > 0 ? name + " " + MosaicArt::LookName(Round) : name;
}

std::shared_ptr<MosaicData> MosaicData::InRound(int round, float priceGrowth) const {
    auto copy = std::make_shared<MosaicData>(*this);
    copy->Round = round;
    copy->CollectedPieces = 0;
    copy->authoredCollectedPieces_ = 0;
    // Grows from this picture's own price, so a copy of a later round would compound it. At 100
    // with growth 0.5, round 1 costs 150 and round 2 costs 200; fractions are cut off.
    copy->PricePiece = static_cast<int>(static_cast<float>(PricePiece) * (1.0f + priceGrowth * static_cast<float>(round)));
    // The copy shares the source's texture pointer; dropping it lets Texture() paint the new
    // round's look.
    copy->texture_.reset();
    return copy;
}

void from_json(const nlohmann::json& json, MosaicData& data) {
    data.Name = json.value("Name", data.Name);
    data.Description = json.value("Description", data.Description);
    data.Template.prefab = engine::Prefab::Find(json.value("Template", std::string{}));
    data.AmountPieces = json.value("AmountPieces", data.AmountPieces);
    data.CollectedPieces = json.value("CollectedPieces", data.CollectedPieces);
    // Remembered apart from the live count, which play changes, so that a reset can return to it.
    data.authoredCollectedPieces_ = data.CollectedPieces;
    data.PricePiece = json.value("PricePiece", data.PricePiece);
    data.Col = json.value("Col", data.Col);
    data.Row = json.value("Row", data.Row);
}

}  // namespace Korvane
