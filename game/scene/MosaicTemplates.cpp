/*
 * Registers prefabs that build the mosaic's pictures and the sparks of the install effect on
 * demand. Each grid in kGrids gets a prefab named by its size, whose builder lays out frame,
 * board, sockets and pieces under the given root and then hooks the grid and body to a Mosaic
 * component. The pieces share one mesh, made on first use, with a tile part and a picture part,
 * while each piece gets its own two materials.
 */
#include "game/scene/MosaicTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/mosaic/Mosaic.h"
#include "game/mosaic/PieceMosaic.h"
#include "game/ui/PulseObjectAnimation.h"

namespace Korvane {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kTileDepth = 0.16f;
constexpr float kFaceInset = 0.9f;  // share of the tile its picture covers
constexpr float kSocketInset = 0.92f;
constexpr float kFrameMargin = 0.35f;

// The grids the pictures are cut with, smallest first.
constexpr struct Grid {
    int columns;
    int rows;
} kGrids[] = {{3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}, {7, 6}, {7, 7}, {8, 7}, {8, 8}, {9, 8}, {9, 9}, {10, 9}, {10, 10}};

std::shared_ptr<engine::Material> Lit(const char* name, engine::Color color, float specular = 0.25f) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->specular = specular;
    return material;
}

std::shared_ptr<engine::Material> Flat(const char* name, engine::Color color, std::string_view sprite = {}) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->unlit = true;
    if (!sprite.empty()) {
        if (auto found = engine::Sprites::Find(sprite)) material->mainTexture = found->texture;
    }
    return material;
}

// A rounded slab of tile with its front face at z = 0, and in front of it the picture face, whose
// texture coordinates cover only the inset part so the picture runs on across neighbouring tiles.
std::shared_ptr<engine::Mesh> MakePieceMesh() {
    auto mesh = std::make_shared<engine::Mesh>("MosaicPiece");
    const auto slab = engine::Mesh::CreateRoundedCube(0.1f, 3);
    for (engine::Vertex v : slab->vertices) {
        // Moves the cube's depth from -0.5..0.5 to 0..1 before scaling, so the slab runs from 0
        // back to 0.16.
        v.position = {v.position.x, v.position.y, (v.position.z + 0.5f) * kTileDepth};
        mesh->vertices.push_back(v);
    }
    mesh->indices = slab->indices;
    // Taken before the quad is appended: it is both the length of the tile's part and the start of
    // the picture's.
    const auto slabIndices = static_cast<std::uint32_t>(mesh->indices.size());

    const auto quad = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    for (engine::Vertex v : quad->vertices) {
        // A hair in front of the slab; at the same depth the two faces would flicker through each
        // other.
        v.position = {v.position.x * kFaceInset, v.position.y * kFaceInset, -0.004f};
        // Shrinks the coordinates about the middle, 0 to 0.05 and 1 to 0.95, to match the smaller
        // face. With the full range each tile would squeeze its whole share of the picture into
        // the inset, and lines wouldn't meet across tiles.
        v.uv = engine::Vector2{0.5f} + (v.uv - engine::Vector2{0.5f}) * kFaceInset;
        mesh->vertices.push_back(v);
    }
    // The quad's own indices count from zero, so they are moved past the slab's vertices.
    for (std::uint32_t index : quad->indices) mesh->indices.push_back(base + index);
    // Tile first, picture second: the material list in AddPieceRenderer has to keep the same
    // order.
    mesh->subMeshes = {{0, slabIndices}, {slabIndices, static_cast<std::uint32_t>(quad->indices.size())}};
    mesh->MarkChanged();
    return mesh;
}

GameObject& Child(GameObject& parent, std::string name) { return parent.scene().CreateObject(std::move(name), &parent.transform()); }

void AddQuad(GameObject& object, std::shared_ptr<engine::Material> material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad),
                                                               std::move(material));
    renderer.castShadows = false;
}

// Where piece i of a grid sits: from the bottom-left corner, left to right, then row by row upwards.
Vector3 CellPosition(const Grid& grid, float cell, int i) {
    // In a 4 by 3 grid, piece 5 has column 1 and row 1, which gives x = (1 - 1.5) * cell and y =
    // 0: half a cell left of the middle, since the grid is centred on its parent.
    const int column = i % grid.columns;
    const int rowFromBottom = i / grid.columns;
    return {(static_cast<float>(column) - 0.5f * static_cast<float>(grid.columns - 1)) * cell,
            (static_cast<float>(rowFromBottom) - 0.5f * static_cast<float>(grid.rows - 1)) * cell, 0.0f};
}

void BuildPicture(GameObject& root, const Grid& grid) {
    // Cells are square and the width is fixed, so the height follows: a 4 by 3 picture is three
    // quarters as high as it is wide.
    const float cell = kPictureWidth / static_cast<float>(grid.columns);
    const float width = kPictureWidth;
    const float height = cell * static_cast<float>(grid.rows);

    // A golden frame on a dark board, there whether or not the picture is complete.
    GameObject& frame = Child(root, "Frame");
    // Depths are layered from back to front: the frame's face at 0.13, the board at 0.11, the
    // sockets at 0.1 and the pieces' faces at about 0. A layer moved forward past the next one
    // would hide it.
    frame.transform().SetLocalPosition({0.0f, 0.0f, 0.28f});
    frame.transform().SetLocalScale({width + 2.0f * kFrameMargin, height + 2.0f * kFrameMargin, 0.3f});
    frame.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::RoundedCube),
                                             Lit("MosaicFrame", engine::ColorFromHex(0xE8B04B), 0.6f));
    GameObject& board = Child(root, "Board");
    board.transform().SetLocalPosition({0.0f, 0.0f, 0.11f});
    board.transform().SetLocalScale({width + 0.12f, height + 0.12f, 1.0f});
    AddQuad(board, Flat("MosaicBoard", engine::ColorFromHex(0x24345C)));

    // The grid: a socket for every cell, seen wherever a piece is still missing.
    GameObject& gridObject = Child(root, "grid");
    const auto socket = Flat("MosaicSocket", engine::ColorFromHex(0x3E5488), engine::Sprites::kRoundedPanel);
    const int count = grid.columns * grid.rows;
    for (int i = 0; i < count; ++i) {
        GameObject& cellObject = Child(gridObject, "Cell");
        cellObject.transform().SetLocalPosition(CellPosition(grid, cell, i) + Vector3{0.0f, 0.0f, 0.1f});
        cellObject.transform().SetLocalScale(Vector3{cell * kSocketInset, cell * kSocketInset, 1.0f});
        AddQuad(cellObject, socket);
    }

    GameObject& body = Child(root, "body");
    for (int i = 0; i < count; ++i) {
        GameObject& piece = Child(body, "Piece" + std::to_string(i));
        piece.transform().SetLocalPosition(CellPosition(grid, cell, i));
        // Two percent smaller than the cell, which leaves a thin seam between tiles. Depth scales
        // along, so finer grids have thinner pieces.
        piece.transform().SetLocalScale(Vector3{cell * 0.98f, cell * 0.98f, cell * 0.98f});
        AddPieceRenderer(piece);
        piece.AddComponent<PieceMosaic>();
    }

    auto& mosaic = root.AddComponent<Mosaic>();
    mosaic.grid = gridObject;
    mosaic.body = &body.transform();
    mosaic.Col = grid.columns;
    mosaic.Row = grid.rows;
    mosaic.isFindPiecesMosaic = true;
}

void BuildInstallEffect(GameObject& root) {
    auto& sparks = root.AddComponent<engine::ParticleSystem>();
    sparks.settings = engine::ParticleSettings::Sparks();
    sparks.settings.burstCount = 14;
    sparks.settings.speed = {1.5f, 3.0f};
    sparks.settings.gravity = 0.3f;
    sparks.settings.colors = {engine::ColorFromHex(0xFFE27A), engine::ColorFromHex(0xFFFFFF), engine::ColorFromHex(0xFFB347)};
    root.AddComponent<GameHelpers::DestroyObjectInTime>().delay = 1.5f;
}

}  // namespace

std::shared_ptr<engine::Mesh> PieceMesh() {
    // Built on the first call and then shared, so editing this mesh would change every piece.
    static const std::shared_ptr<engine::Mesh> mesh = MakePieceMesh();
    return mesh;
}

void AddPieceRenderer(GameObject& object) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>(PieceMesh());
    // Both materials are new on each call, so one piece's picture can be set without touching the
    // others.
    renderer.SetSharedMaterials({Lit("PieceTile", engine::ColorFromHex(0xFFF4E0), 0.4f), Flat("PiecePicture", engine::Color{1.0f})});
}

void RegisterMosaicTemplates() {
    for (const Grid& grid : kGrids) {
        const std::string name = "Mosaic" + std::to_string(grid.columns) + "x" + std::to_string(grid.rows);
        if (engine::Prefab::Find(name)) continue;
        // The builder keeps its own copy of the grid, since it can run long after this loop has
        // ended.
        engine::Prefab::Register({name, [grid](GameObject& root) { BuildPicture(root, grid); }});
    }
    if (!engine::Prefab::Find(kPieceInstallEffectName)) engine::Prefab::Register({kPieceInstallEffectName, BuildInstallEffect});
}

}  // namespace Korvane
