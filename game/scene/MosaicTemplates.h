#pragma once
#include <memory>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace Korvane {

inline constexpr const char* kPieceInstallEffectName = "PieceInstallEffect";
// Every picture is this wide in the mosaic location, whatever its grid.
inline constexpr float kPictureWidth = 6.0f;

// Registers the picture templates the mosaic assets name (one per grid, "Mosaic3x3" and so on)
// and the effect a piece makes when it lands.
void RegisterMosaicTemplates();

// A piece: a cream tile with the picture on its face, slightly inset so every piece shows its edge.
// Slot 0 is the tile, slot 1 the picture.
std::shared_ptr<engine::Mesh> PieceMesh();
void AddPieceRenderer(engine::GameObject& object);

}  // namespace Korvane
