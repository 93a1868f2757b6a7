#pragma once

namespace Korvane {

// Which material slots of a piece's renderer show what.
struct PieceSettings {
    int frontIndexMaterial = 1;  // shows the picture
    int backIndexMaterial = 0;
};

}  // namespace Korvane
