#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"

namespace engine {
class Texture;
}

namespace Korvane {

class Mosaic;

// One picture of the mosaic: its artwork, the template it is cut with, its price per piece and
// how far the player has got with it.
class MosaicData {
public:
    static constexpr std::string_view kResourceType = "MosaicData";

    std::string Name;
    std::string Description;
    engine::Template<Mosaic> Template;
    int AmountPieces = 0;
    int CollectedPieces = 0;
    int PricePiece = 100;
    int Col = 0;
    int Row = 0;
    std::vector<int> X;
    std::vector<int> Y;
    // 0 for the series as authored; each later round of the series shows it in a new look.
    int Round = 0;

    bool IsCompleted() const { return CollectedPieces >= AmountPieces; }
    // The picture's name as the player reads it, with the look of its round.
    std::string Title() const;
    // This picture once more, untouched, in round `round` of the series, each piece costing
    // `priceGrowth` more of the authored price per round.
    std::shared_ptr<MosaicData> InRound(int round, float priceGrowth) const;

    // The whole picture. Painted the first time a window shows it; headless runs never paint.
    const std::shared_ptr<engine::Texture>& Texture();
    void SetTexture(std::shared_ptr<engine::Texture> texture) { texture_ = std::move(texture); }
    // The pieces the asset was authored with: the start of every new game.
    int AuthoredCollectedPieces() const { return authoredCollectedPieces_; }

    friend void from_json(const nlohmann::json& json, MosaicData& data);

private:
    std::shared_ptr<engine::Texture> texture_;
    int authoredCollectedPieces_ = 0;
};

}  // namespace Korvane
